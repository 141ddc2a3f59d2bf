// The gallery's layout table: every control's class, style, place and parent; and their creation.
#include "gallery/gallery_parts.h"

#include <commctrl.h>

#include <cstring>
#include <iterator>

#include "runtime/dpi.h"

namespace gallery {
namespace {

constexpr int kLabel = 0;  // id of the group labels, which nothing looks up

constexpr int kInWindow = 0;  // the parent of the controls that lie directly in the window

// One child window: class, text, style bits beyond WS_CHILD | WS_VISIBLE, place in its parent's
// client area in 96-DPI figures, and the parent: the window, or the container with that id (listed
// before it). An up-down has no place of its own: it stands beside its buddy.
struct Child {
  int id;
  const char* className;
  const char* text;
  DWORD style;
  DWORD exStyle;
  int x, y, width, height;
  int parent = kInWindow;
};

constexpr DWORD kEditStyle = WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kListStyle = WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

// Four columns ending on one line, the containers on a row below them, and a fifth column on the
// right; each group is a label over its controls. The heights of drop-down combo boxes include
// their dropped lists; the month calendar takes its own size within its place.
constexpr Child kChildren[] = {
    // Edits, combo boxes, IP address, date
    {kLabel, "STATIC", "单行编辑框", 0, 0, 16, 118, 218, 16},
    {kSingleLineEdit, "EDIT", "在这里输入文字", kEditStyle, WS_EX_CLIENTEDGE, 16, 136, 218, 22},
    {kLabel, "STATIC", "多行编辑框（带滚动条）", 0, 0, 16, 166, 218, 16},
    {kMultiLineEdit, "EDIT",
     "第一行：皮肤引擎接管窗口里的标准控件。\r\n第二行：这一行很长，长到要用横向滚动条才能看到它的结尾。\r\n"
     "第三行\r\n第四行\r\n第五行\r\n第六行\r\n第七行\r\n第八行",
     WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
         ES_WANTRETURN,
     WS_EX_CLIENTEDGE, 16, 184, 218, 112},
    {kLabel, "STATIC", "组合框：下拉、下拉列表、简单", 0, 0, 16, 304, 218, 16},
    {kDropDownCombo, "COMBOBOX", "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 0, 16, 322, 218, 160},
    {kDropDownListCombo, "COMBOBOX", "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 16, 350,
     218, 160},
    {kSimpleCombo, "COMBOBOX", "", WS_TABSTOP | WS_VSCROLL | CBS_SIMPLE | CBS_NOINTEGRALHEIGHT, 0,
     16, 378, 218, 120},
    {kLabel, "STATIC", "IP 地址与日期", 0, 0, 16, 506, 218, 16},
    {kIpAddress, WC_IPADDRESSA, "", WS_TABSTOP, WS_EX_CLIENTEDGE, 16, 524, 218, 22},
    {kDateTimePicker, DATETIMEPICK_CLASSA, "", WS_TABSTOP | DTS_LONGDATEFORMAT, WS_EX_CLIENTEDGE, 16,
     554, 218, 22},

    // List boxes, header
    {kLabel, "STATIC", "列表框", 0, 0, 250, 118, 218, 16},
    {kListBox, "LISTBOX", "", kListStyle, WS_EX_CLIENTEDGE, 250, 136, 218, 182},
    {kLabel, "STATIC", "自绘列表框", 0, 0, 250, 326, 218, 16},
    {kOwnerDrawListBox, "LISTBOX", "", kListStyle | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
     WS_EX_CLIENTEDGE, 250, 344, 218, 182},
    {kLabel, "STATIC", "标题栏（按钮样式）", 0, 0, 250, 534, 218, 16},
    {kHeader, WC_HEADERA, "", HDS_BUTTONS | HDS_HORZ, 0, 250, 552, 218, 24},

    // List view, tree view
    {kLabel, "STATIC", "列表视图（报表）", 0, 0, 484, 118, 218, 16},
    {kListView, WC_LISTVIEWA, "", WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL,
     WS_EX_CLIENTEDGE, 484, 136, 218, 190},
    {kLabel, "STATIC", "树视图", 0, 0, 484, 334, 218, 16},
    {kTreeView, WC_TREEVIEWA, "",
     WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
     WS_EX_CLIENTEDGE, 484, 352, 218, 224},

    // Trackbars, progress bars, up-downs, buttons
    {kLabel, "STATIC", "滑块：两侧刻度", 0, 0, 718, 118, 226, 16},
    {kHorizontalTrackbar, TRACKBAR_CLASSA, "", WS_TABSTOP | TBS_AUTOTICKS | TBS_BOTH, 0, 718, 136,
     226, 44},
    {kLabel, "STATIC", "进度条", 0, 0, 718, 188, 226, 16},
    {kHorizontalProgress, PROGRESS_CLASSA, "", 0, 0, 718, 206, 226, 18},
    {kLabel, "STATIC", "选择范围、竖向", 0, 0, 718, 232, 92, 16},
    {kVerticalTrackbar, TRACKBAR_CLASSA, "",
     WS_TABSTOP | TBS_VERT | TBS_AUTOTICKS | TBS_ENABLESELRANGE, 0, 718, 250, 44, 206},
    {kVerticalProgress, PROGRESS_CLASSA, "", PBS_VERTICAL, 0, 776, 250, 18, 206},
    {kLabel, "STATIC", "数值调节", 0, 0, 818, 232, 126, 16},
    {kVerticalUpDownBuddy, "EDIT", "", kEditStyle | ES_NUMBER, WS_EX_CLIENTEDGE, 818, 250, 126, 22},
    {kVerticalUpDown, UPDOWN_CLASSA, "", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 0, 0, 0,
     0, 0},
    {kHorizontalUpDownBuddy, "EDIT", "", kEditStyle | ES_NUMBER, WS_EX_CLIENTEDGE, 818, 282, 126, 22},
    {kHorizontalUpDown, UPDOWN_CLASSA, "",
     UDS_HORZ | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 0, 0, 0, 0, 0},
    {kLabel, "STATIC", "按钮", 0, 0, 718, 466, 226, 16},
    {kOkButton, "BUTTON", "确定", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 718, 484, 105, 28},
    {kCancelButton, "BUTTON", "取消", WS_TABSTOP | BS_PUSHBUTTON, 0, 839, 484, 105, 28},
    {kGridCheckBox, "BUTTON", "显示网格", WS_TABSTOP | BS_AUTOCHECKBOX, 0, 718, 524, 105, 21},
    {kSaveCheckBox, "BUTTON", "自动保存", WS_TABSTOP | BS_AUTOCHECKBOX, 0, 839, 524, 105, 21},
    {kEasyRadio, "BUTTON", "简单", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, 718, 556, 70, 20},
    {kMediumRadio, "BUTTON", "中等", BS_AUTORADIOBUTTON, 0, 796, 556, 70, 20},
    {kHardRadio, "BUTTON", "困难", BS_AUTORADIOBUTTON, 0, 874, 556, 70, 20},

    // Containers: two group boxes, and a panel with a group box inside
    {kVeiledGroupBox, "BUTTON", "左标题、带面纱", BS_GROUPBOX | BS_LEFT, WS_EX_CONTROLPARENT, 16,
     590, 218, 124},
    {kGroupCheckBox, "BUTTON", "显示提示", WS_TABSTOP | BS_AUTOCHECKBOX, 0, 14, 28, 190, 21,
     kVeiledGroupBox},
    {kDayRadio, "BUTTON", "白天", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, 14, 60, 90, 20,
     kVeiledGroupBox},
    {kNightRadio, "BUTTON", "夜晚", BS_AUTORADIOBUTTON, 0, 110, 60, 90, 20, kVeiledGroupBox},
    {kLabel, "STATIC", "组框是容器：控件在它里面", 0, 0, 14, 94, 190, 16, kVeiledGroupBox},
    {kPlainGroupBox, "BUTTON", "居中标题、无面纱", BS_GROUPBOX | BS_CENTER, WS_EX_CONTROLPARENT,
     250, 590, 218, 124},
    {kGroupEdit, "EDIT", "组框里的编辑框", kEditStyle, WS_EX_CLIENTEDGE, 14, 28, 190, 22,
     kPlainGroupBox},
    {kGroupSaveCheckBox, "BUTTON", "提交前确认", WS_TABSTOP | BS_AUTOCHECKBOX, 0, 14, 62, 190, 21,
     kPlainGroupBox},
    {kBorderPanel, kPanelClass, "", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, 484, 590, 460, 124},
    {kLabel, "STATIC", "面板：边框与色彩面纱", 0, 0, 12, 12, 200, 16, kBorderPanel},
    {kPanelTrackbar, TRACKBAR_CLASSA, "", WS_TABSTOP | TBS_AUTOTICKS | TBS_BOTTOM, 0, 12, 36, 200,
     34, kBorderPanel},
    {kPanelProgress, PROGRESS_CLASSA, "", 0, 0, 12, 86, 200, 16, kBorderPanel},
    {kNestedGroupBox, "BUTTON", "面板里的组框", BS_GROUPBOX | BS_RIGHT, WS_EX_CONTROLPARENT, 228,
     4, 220, 112, kBorderPanel},
    {kNestedCheckBox, "BUTTON", "记住位置", WS_TABSTOP | BS_AUTOCHECKBOX, 0, 14, 28, 190, 21,
     kNestedGroupBox},
    {kNestedButton, "BUTTON", "应用", WS_TABSTOP | BS_PUSHBUTTON, 0, 14, 64, 96, 28,
     kNestedGroupBox},

    // Toolbar, tab control and month calendar over the skin; picture buttons
    {kLabel, "STATIC", "工具栏（色键透明）", 0, 0, 960, 118, 264, 16},
    {kToolbar, TOOLBARCLASSNAMEA, "",
     TBSTYLE_FLAT | TBSTYLE_LIST | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER, 0, 960, 136,
     264, 30},
    {kLabel, "STATIC", "选项卡（色键透明，内含控件）", 0, 0, 960, 174, 264, 16},
    {kTabControl, WC_TABCONTROLA, "", WS_TABSTOP | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, 960, 192,
     264, 150},
    {kLabel, "STATIC", "选项卡里的控件也换上皮肤", 0, 0, 14, 34, 236, 16, kTabControl},
    {kTabCheckBox, "BUTTON", "每题限时", WS_TABSTOP | BS_AUTOCHECKBOX, 0, 14, 58, 200, 21,
     kTabControl},
    {kTabFirstRadio, "BUTTON", "三十秒", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, 14, 86, 100,
     20, kTabControl},
    {kTabSecondRadio, "BUTTON", "一分钟", BS_AUTORADIOBUTTON, 0, 120, 86, 100, 20, kTabControl},
    {kTabButton, "BUTTON", "开始", WS_TABSTOP | BS_PUSHBUTTON, 0, 14, 112, 96, 28, kTabControl},
    {kLabel, "STATIC", "月历（色键透明）", 0, 0, 960, 350, 264, 16},
    {kMonthCalendar, MONTHCAL_CLASSA, "", WS_TABSTOP, 0, 960, 368, 264, 206},
    {kLabel, "STATIC", "图标按钮与图片按钮", 0, 0, 960, 582, 264, 16},
    {kIconBesideButton, "BUTTON", "收藏这道题", WS_TABSTOP | BS_PUSHBUTTON, 0, 960, 600, 264, 32},
    {kIconAboveButton, "BUTTON", "设置", WS_TABSTOP | BS_PUSHBUTTON, 0, 960, 640, 96, 76},
    {kImageButton, "BUTTON", "", WS_TABSTOP | BS_PUSHBUTTON, 0, 1084, 640, kImageSide + 6,
     kImageSide + 6},
    {kPlainImageButton, "BUTTON", "", WS_TABSTOP | BS_PUSHBUTTON, 0, 1160, 640, kImageSide + 6,
     kImageSide + 6},
    {kLabel, "STATIC", "四态图片", 0, 0, 1076, 698, 64, 16},
    {kLabel, "STATIC", "单张图片", 0, 0, 1152, 698, 64, 16},
};

// Whether `child` is an up-down, placed by its buddy rather than by the table.
bool BesideBuddy(const Child& child) { return std::strcmp(child.className, UPDOWN_CLASSA) == 0; }

}  // namespace

std::vector<HWND> CreateControls(HWND window, HFONT font, UINT dpi) {
  using runtime::Scaled;
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  std::vector<HWND> controls;
  controls.reserve(std::size(kChildren));
  for (const Child& child : kChildren) {
    const HWND parent =
        child.parent == kInWindow ? window : Control(window, static_cast<ControlId>(child.parent));
    const HWND control = CreateWindowExA(
        child.exStyle, child.className, child.text, WS_CHILD | WS_VISIBLE | child.style,
        Scaled(child.x, dpi), Scaled(child.y, dpi), Scaled(child.width, dpi),
        Scaled(child.height, dpi), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(child.id)),
        instance, nullptr);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    controls.push_back(control);
  }
  return controls;
}

void PlaceControls(const std::vector<HWND>& controls, HFONT font, UINT dpi) {
  using runtime::Scaled;
  for (size_t i = 0; i < controls.size() && i < std::size(kChildren); ++i) {
    const Child& child = kChildren[i];
    if (!BesideBuddy(child)) {
      SetWindowPos(controls[i], nullptr, Scaled(child.x, dpi), Scaled(child.y, dpi),
                   Scaled(child.width, dpi), Scaled(child.height, dpi),
                   SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SendMessageA(controls[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
  // The buddies stand at their new places: each up-down goes beside its own again.
  for (size_t i = 0; i < controls.size() && i < std::size(kChildren); ++i) {
    if (!BesideBuddy(kChildren[i])) continue;
    SendMessageA(controls[i], UDM_SETBUDDY, SendMessageA(controls[i], UDM_GETBUDDY, 0, 0), 0);
  }
}

}  // namespace gallery
