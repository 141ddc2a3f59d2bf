// The gallery window: its class and procedure, its controls and what they hold, the owner-drawn
// colour list, the pictures it draws for its picture buttons and title bar, and its skin set-up.
#include "gallery/gallery_window.h"

#include <commctrl.h>

#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "app/skin_setup.h"
#include "gdiplus/brush.h"
#include "gdiplus/graphics.h"
#include "gdiplus/image.h"
#include "gdiplus/image_records.h"
#include "gdiplus/pen.h"
#include "runtime/byte_set.h"
#include "runtime/scoped_gdi.h"
#include "runtime/text.h"
#include "skin/engine/settings.h"
#include "skin/engine/skin_engine.h"

namespace gallery {
namespace {

// The engine's default veil, but given: only a given veil makes the frame answer the controls'
// colour messages with the veiled picture, and the list controls paint over it.
constexpr int kVeilAlpha = 160;
constexpr char kStatusText[] = "皮肤引擎的每种控件各一个：移动指针看悬停效果。";

// ---- the controls ----

constexpr int kLabel = 0;  // id of the group labels, which nothing looks up

constexpr int kInWindow = 0;  // the parent of the controls that lie directly in the window

// One child window: class, text, style bits beyond WS_CHILD | WS_VISIBLE, place in its parent's
// client area, and the parent: the window, or the container with that id (listed before it).
struct Child {
  int id;
  const char* className;
  const char* text;
  DWORD style;
  DWORD exStyle;
  int x, y, width, height;
  int parent = kInWindow;
};

constexpr char kPanelClass[] = "QuizmoorGalleryPanel";

constexpr int kImageSide = 44;  // the image buttons' pictures, drawn at their own size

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

// ---- what the controls hold ----

constexpr const char* kSubjects[] = {"语文", "数学", "英语", "物理", "化学", "生物"};

struct NamedColour {
  const char* name;
  COLORREF colour;
};
constexpr NamedColour kColours[] = {
    {"朱红", RGB(0xE3, 0x42, 0x34)}, {"橙黄", RGB(0xF5, 0xA6, 0x23)},
    {"翠绿", RGB(0x2E, 0x9E, 0x5B)}, {"天蓝", RGB(0x3B, 0x8E, 0xD8)},
    {"靛青", RGB(0x2B, 0x3A, 0x8C)}, {"紫罗兰", RGB(0x8E, 0x44, 0xAD)},
    {"墨黑", RGB(0x20, 0x20, 0x20)}, {"月白", RGB(0xD6, 0xEC, 0xF0)},
};

HWND Control(HWND window, ControlId id) { return FindControl(window, id); }

constexpr COLORREF kCalendarKeyColour = RGB(0xFF, 0xFF, 0xFF);

void FillCombo(HWND combo) {
  for (const char* subject : kSubjects) {
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(subject));
  }
  SendMessageA(combo, CB_SETCURSEL, 1, 0);
}

void FillListBox(HWND list) {
  for (int question = 1; question <= 24; ++question) {
    const runtime::Text item = "第 " + std::to_string(question) + " 题";
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
  SendMessageA(list, LB_SETCURSEL, 2, 0);
}

void FillColourList(HWND list) {
  for (const NamedColour& colour : kColours) {
    const auto item = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(colour.name));
    SendMessageA(list, LB_SETITEMDATA, item, colour.colour);
  }
  SendMessageA(list, LB_SETCURSEL, 3, 0);
}

void FillListView(HWND list) {
  SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  struct Column {
    const char* title;
    int width;
  };
  constexpr Column kColumns[] = {{"题目", 90}, {"类型", 60}, {"分值", 44}};
  for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<char*>(kColumns[i].title);
    column.cx = kColumns[i].width;
    column.iSubItem = i;
    SendMessageA(list, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
  }
  constexpr const char* kRows[][3] = {
      {"智商测试", "选择", "10"}, {"反应速度", "判断", "15"}, {"记忆力", "填空", "20"},
      {"逻辑推理", "问答", "25"}, {"空间想象", "作图", "15"}, {"附加题", "问答", "15"},
  };
  for (int row = 0; row < static_cast<int>(std::size(kRows)); ++row) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = const_cast<char*>(kRows[row][0]);
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    for (int column = 1; column < 3; ++column) {
      item.iSubItem = column;
      item.pszText = const_cast<char*>(kRows[row][column]);
      SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    }
  }
  LVITEMA selected{};
  selected.stateMask = selected.state = LVIS_SELECTED;
  SendMessageA(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&selected));
}

HTREEITEM AddTreeItem(HWND tree, HTREEITEM parent, const char* text) {
  TVINSERTSTRUCTA insert{};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT;
  insert.item.pszText = const_cast<char*>(text);
  return reinterpret_cast<HTREEITEM>(
      SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

// A paper with two parts, the first open, the second (kCollapsedTreeItem) and the answers closed.
void FillTree(HWND tree) {
  const HTREEITEM paper = AddTreeItem(tree, TVI_ROOT, "试卷");
  const HTREEITEM first = AddTreeItem(tree, paper, "第一部分");
  AddTreeItem(tree, first, "选择题");
  AddTreeItem(tree, first, "判断题");
  AddTreeItem(tree, first, "填空题");
  const HTREEITEM second = AddTreeItem(tree, paper, kCollapsedTreeItem);
  AddTreeItem(tree, second, "问答题");
  AddTreeItem(tree, second, "作图题");
  AddTreeItem(tree, second, "附加题");
  const HTREEITEM answers = AddTreeItem(tree, TVI_ROOT, "参考答案");
  AddTreeItem(tree, answers, "第一部分答案");
  AddTreeItem(tree, answers, "第二部分答案");
  for (const HTREEITEM open : {paper, first}) {
    SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(open));
  }
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(first));
}

void FillHeader(HWND header) {
  struct Item {
    const char* title;
    int width;
  };
  constexpr Item kItems[] = {{"姓名", 80}, {"科目", 70}, {"分数", 68}};
  for (int i = 0; i < static_cast<int>(std::size(kItems)); ++i) {
    HDITEMA item{};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.pszText = const_cast<char*>(kItems[i].title);
    item.cxy = kItems[i].width;
    item.fmt = HDF_STRING | HDF_LEFT;
    SendMessageA(header, HDM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
}

void SetUpTrackbars(HWND window) {
  const HWND both = Control(window, kHorizontalTrackbar);
  SendMessageA(both, TBM_SETRANGE, FALSE, MAKELPARAM(0, 100));
  SendMessageA(both, TBM_SETTICFREQ, 10, 0);
  SendMessageA(both, TBM_SETPOS, TRUE, 40);
  const HWND selection = Control(window, kVerticalTrackbar);
  SendMessageA(selection, TBM_SETRANGE, FALSE, MAKELPARAM(0, 100));
  SendMessageA(selection, TBM_SETTICFREQ, 20, 0);
  SendMessageA(selection, TBM_SETSEL, FALSE, MAKELPARAM(20, 60));
  SendMessageA(selection, TBM_SETPOS, TRUE, 45);
  const HWND inPanel = Control(window, kPanelTrackbar);
  SendMessageA(inPanel, TBM_SETRANGE, FALSE, MAKELPARAM(0, 10));
  SendMessageA(inPanel, TBM_SETPOS, TRUE, 7);
}

void SetUpProgressBars(HWND window) {
  constexpr std::pair<ControlId, int> kPositions[] = {
      {kHorizontalProgress, 65}, {kVerticalProgress, 40}, {kPanelProgress, 80}};
  for (const auto& [id, position] : kPositions) {
    SendMessageA(Control(window, id), PBM_SETRANGE32, 0, 100);
    SendMessageA(Control(window, id), PBM_SETPOS, position, 0);
  }
}

// Each up-down is attached to the edit before it, which shows its value.
void SetUpUpDowns(HWND window) {
  constexpr std::pair<ControlId, ControlId> kPairs[] = {
      {kVerticalUpDown, kVerticalUpDownBuddy}, {kHorizontalUpDown, kHorizontalUpDownBuddy}};
  int value = 12;
  for (const auto& [upDown, buddy] : kPairs) {
    const HWND control = Control(window, upDown);
    SendMessageA(control, UDM_SETBUDDY, reinterpret_cast<WPARAM>(Control(window, buddy)), 0);
    SendMessageA(control, UDM_SETRANGE32, 0, 99);
    SendMessageA(control, UDM_SETPOS32, 0, value);
    value += 30;
  }
}

// Four text buttons with the common controls' own small pictures.
void FillToolbar(HWND toolbar) {
  SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageA(toolbar, TB_LOADIMAGES, IDB_STD_SMALL_COLOR,
               reinterpret_cast<LPARAM>(HINST_COMMCTRL));
  struct Tool {
    int picture;
    const char* text;
  };
  constexpr Tool kTools[] = {
      {STD_FILENEW, "新建"}, {STD_FILEOPEN, "打开"}, {STD_FILESAVE, "保存"}, {STD_PRINT, "打印"}};
  TBBUTTON buttons[std::size(kTools)]{};
  for (size_t i = 0; i < std::size(kTools); ++i) {
    buttons[i].iBitmap = kTools[i].picture;
    buttons[i].idCommand = static_cast<int>(1 + i);
    buttons[i].fsState = TBSTATE_ENABLED;
    buttons[i].fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE | BTNS_SHOWTEXT;
    buttons[i].iString = reinterpret_cast<INT_PTR>(kTools[i].text);
  }
  SendMessageA(toolbar, TB_ADDBUTTONSA, std::size(buttons), reinterpret_cast<LPARAM>(buttons));
}

void FillTabs(HWND tabs) {
  constexpr const char* kPages[] = {"计时", "题库", "外观"};
  for (int i = 0; i < static_cast<int>(std::size(kPages)); ++i) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(kPages[i]);
    SendMessageA(tabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
}

// The calendar at the smallest size that shows a whole month, centred in its place, on a white
// month background: the colour it is keyed out by.
void SetUpMonthCalendar(HWND calendar) {
  for (const int part : {MCSC_BACKGROUND, MCSC_MONTHBK}) {
    SendMessageA(calendar, MCM_SETCOLOR, part, kCalendarKeyColour);
  }
  RECT least{};
  SendMessageA(calendar, MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&least));
  RECT place{};
  GetWindowRect(calendar, &place);
  MapWindowPoints(nullptr, GetParent(calendar), reinterpret_cast<POINT*>(&place), 2);
  const int width = least.right - least.left, height = least.bottom - least.top;
  const int columnWidth = place.right - place.left;
  if (width <= 0 || height <= 0 || width > columnWidth || height > place.bottom - place.top) return;
  SetWindowPos(calendar, nullptr, place.left + (columnWidth - width) / 2, place.top, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void FillControls(HWND window) {
  for (const ControlId combo : {kDropDownCombo, kDropDownListCombo, kSimpleCombo}) {
    FillCombo(Control(window, combo));
  }
  FillListBox(Control(window, kListBox));
  FillColourList(Control(window, kOwnerDrawListBox));
  FillListView(Control(window, kListView));
  FillTree(Control(window, kTreeView));
  FillHeader(Control(window, kHeader));
  SetUpTrackbars(window);
  SetUpProgressBars(window);
  SetUpUpDowns(window);
  SendMessageA(Control(window, kIpAddress), IPM_SETADDRESS, 0, MAKEIPADDRESS(192, 168, 1, 28));
  FillToolbar(Control(window, kToolbar));
  FillTabs(Control(window, kTabControl));
  SetUpMonthCalendar(Control(window, kMonthCalendar));
  for (const ControlId checked : {kGridCheckBox, kMediumRadio, kGroupCheckBox, kNightRadio,
                                  kNestedCheckBox, kTabCheckBox, kTabFirstRadio}) {
    SendMessageA(Control(window, checked), BM_SETCHECK, BST_CHECKED, 0);
  }
}

// ---- the owner-drawn colour list ----

constexpr int kColourItemHeight = 20;

// One colour: a swatch and its name, in the selection colours when selected.
void DrawColourItem(const DRAWITEMSTRUCT& item) {
  const HDC dc = item.hDC;
  RECT area = item.rcItem;
  if (item.itemID != static_cast<UINT>(-1)) {
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &area, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    RECT swatch{area.left + 4, area.top + 3, area.left + 32, area.bottom - 3};
    {
      const runtime::OwnedBrush colour(CreateSolidBrush(static_cast<COLORREF>(item.itemData)));
      FillRect(dc, &swatch, colour.Get());
    }
    FrameRect(dc, &swatch, GetSysColorBrush(COLOR_WINDOWTEXT));

    char name[64] = "";
    if (SendMessageA(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0) < static_cast<LRESULT>(sizeof name)) {
      SendMessageA(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(name));
    }
    RECT text{swatch.right + 8, area.top, area.right - 2, area.bottom};
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour =
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextA(dc, name, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
  }
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &area);
}

// ---- pictures drawn in code ----

// A width x height picture drawn by `draw` on a transparent canvas, as the bytes of a PNG file.
template <typename Draw>
runtime::ByteSet DrawnPicture(int width, int height, Draw draw) {
  gdip::Bitmap canvas;
  canvas.CreateBitmap(width, height);
  {
    gdip::Graphics graphics;
    graphics.GdipGetImageGraphicsContext(canvas);
    graphics.GdipSetSmoothingMode(gdip::SmoothingMode::AntiAlias);
    draw(graphics);
  }
  return canvas.SaveToBytes(gdip::kPngFormat);
}

void FillDisc(gdip::Graphics& graphics, gdip::ARGB colour, gdip::REAL x, gdip::REAL y,
              gdip::REAL side) {
  gdip::SolidBrush brush;
  brush.GdipCreateSolidFill(colour);
  graphics.GdipFillEllipse(brush, x, y, side, side);
}

void StrokeLine(gdip::Graphics& graphics, gdip::ARGB colour, gdip::REAL width, gdip::REAL x1,
                gdip::REAL y1, gdip::REAL x2, gdip::REAL y2) {
  gdip::Pen pen;
  pen.GdipCreatePen1(colour, width);
  graphics.GdipDrawLine(pen, x1, y1, x2, y2);
}

void FillTriangle(gdip::Graphics& graphics, gdip::ARGB colour, gdip::PointF a, gdip::PointF b,
                  gdip::PointF c) {
  gdip::SolidBrush brush;
  brush.GdipCreateSolidFill(colour);
  gdip::PointsF corners{a, b, c};
  graphics.GdipFillPolygon(brush, corners);
}

// A five-pointed star filling a side x side square: the icon of the "collect" button.
runtime::ByteSet StarPicture(int side) {
  return DrawnPicture(side, side, [side](gdip::Graphics& graphics) {
    const gdip::REAL c = side / 2.0f, outer = side / 2.0f - 1, inner = outer * 0.42f;
    gdip::PointsF points;
    for (int i = 0; i < 10; ++i) {
      const double angle = -1.5707963 + i * 0.6283185;
      const gdip::REAL radius = i % 2 ? inner : outer;
      points.Append(gdip::PointF{c + radius * static_cast<gdip::REAL>(std::cos(angle)),
                                 c + radius * static_cast<gdip::REAL>(std::sin(angle))});
    }
    gdip::SolidBrush brush;
    brush.GdipCreateSolidFill(0xFFF5C518);
    graphics.GdipFillPolygon(brush, points);
  });
}

// A gear: a ring with eight teeth round a hole, for the "settings" button.
runtime::ByteSet GearPicture(int side) {
  return DrawnPicture(side, side, [side](gdip::Graphics& graphics) {
    const gdip::REAL c = side / 2.0f, r = side * 0.30f;
    for (int i = 0; i < 8; ++i) {
      const double angle = i * 0.7853982;
      StrokeLine(graphics, 0xFFB8C7D6, side * 0.14f, c, c,
                 c + side * 0.46f * static_cast<gdip::REAL>(std::cos(angle)),
                 c + side * 0.46f * static_cast<gdip::REAL>(std::sin(angle)));
    }
    FillDisc(graphics, 0xFFB8C7D6, c - r, c - r, 2 * r);
    FillDisc(graphics, 0xFF3A4A5A, c - r / 2, c - r / 2, r);
  });
}

// A "play" disc in `disc`: the image buttons' picture in one of its states.
runtime::ByteSet PlayPicture(gdip::ARGB disc) {
  return DrawnPicture(kImageSide, kImageSide, [disc](gdip::Graphics& graphics) {
    constexpr gdip::REAL side = kImageSide;
    FillDisc(graphics, disc, 1, 1, side - 2);
    FillTriangle(graphics, 0xF0FFFFFF, {side * 0.38f, side * 0.28f}, {side * 0.38f, side * 0.72f},
                 {side * 0.74f, side * 0.5f});
  });
}

// Title-bar glyphs in the manner of the built-in ones: translucent white, so that the picture
// beneath shows through.
constexpr gdip::ARGB kGlyph = 0xB4FFFFFF;

// The gallery's own title-bar button: a half-shaded disc, for the panel's veil.
runtime::ByteSet VeilButtonPicture() {
  return DrawnPicture(26, 18, [](gdip::Graphics& graphics) {
    gdip::Pen pen;
    pen.GdipCreatePen1(kGlyph, 1.5f);
    graphics.GdipDrawEllipse(pen, 8, 4, 10, 10);
    gdip::SolidBrush brush;
    brush.GdipCreateSolidFill(kGlyph);
    graphics.GdipFillPie(brush, 8, 4, 10, 10, 90, 180);
  });
}

// Replacements for the built-in minimize and close glyphs: a rounded bar, and an X in a ring.
runtime::ByteSet MinimizePicture() {
  return DrawnPicture(26, 18, [](gdip::Graphics& graphics) {
    gdip::Pen pen;
    pen.GdipCreatePen1(kGlyph, 3);
    pen.GdipSetPenLineCap197819(gdip::LineCap::Round, gdip::LineCap::Round, gdip::DashCap::Flat);
    graphics.GdipDrawLine(pen, 9, 12, 17, 12);
  });
}

runtime::ByteSet ClosePicture() {
  return DrawnPicture(38, 18, [](gdip::Graphics& graphics) {
    gdip::Pen ring;
    ring.GdipCreatePen1(kGlyph, 1.5f);
    graphics.GdipDrawEllipse(ring, 13, 2, 13, 13);
    StrokeLine(graphics, kGlyph, 2, 16.5f, 5.5f, 22.5f, 11.5f);
    StrokeLine(graphics, kGlyph, 2, 22.5f, 5.5f, 16.5f, 11.5f);
  });
}

// ---- the window ----

// What the window owns beyond its children: their font; and where the panel's veil stands in
// kPanelVeilAlphas.
struct GalleryState {
  runtime::OwnedFont font{CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                      GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                      ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "宋体")};
  size_t panelVeil = 0;
};

GalleryState* State(HWND window) {
  return reinterpret_cast<GalleryState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// Sent to the gallery by its own title-bar button.
constexpr UINT kNextPanelVeil = WM_APP + 1;

LRESULT OnCreate(HWND window) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  const HFONT font = State(window)->font.Get();
  for (const Child& child : kChildren) {
    const HWND parent =
        child.parent == kInWindow ? window : Control(window, static_cast<ControlId>(child.parent));
    const HWND control = CreateWindowExA(
        child.exStyle, child.className, child.text, WS_CHILD | WS_VISIBLE | child.style, child.x,
        child.y, child.width, child.height, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(child.id)), instance, nullptr);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  FillControls(window);
  return 0;
}

bool OnMeasureItem(MEASUREITEMSTRUCT& item) {
  if (item.CtlType != ODT_LISTBOX || item.CtlID != kOwnerDrawListBox) return false;
  item.itemHeight = kColourItemHeight;
  return true;
}

bool OnDrawItem(const DRAWITEMSTRUCT& item) {
  if (item.CtlType != ODT_LISTBOX || item.CtlID != kOwnerDrawListBox) return false;
  DrawColourItem(item);
  return true;
}

void OnNextPanelVeil(HWND window) {
  GalleryState& state = *State(window);
  state.panelVeil = (state.panelVeil + 1) % std::size(kPanelVeilAlphas);
  skin::EngineObject->SetPanelVeilAlpha(Control(window, kBorderPanel),
                                        kPanelVeilAlphas[state.panelVeil]);
}

// The children are gone by now; their font goes with the state.
void OnNcDestroy(HWND window) {
  delete State(window);
  SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  PostQuitMessage(0);
}

LRESULT CALLBACK GalleryProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new GalleryState));
      break;
    case WM_CREATE:
      return OnCreate(window);
    case WM_MEASUREITEM:
      if (OnMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) return TRUE;
      break;
    case WM_DRAWITEM:
      if (OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return TRUE;
      break;
    case kNextPanelVeil:
      OnNextPanelVeil(window);
      return 0;
    case WM_NCDESTROY:
      OnNcDestroy(window);
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Sends kNextPanelVeil to the first gallery among the windows enumerated.
BOOL CALLBACK StepGalleryVeil(HWND window, LPARAM) {
  char name[sizeof kGalleryClass] = "";
  if (!GetClassNameA(window, name, sizeof name) || lstrcmpA(name, kGalleryClass) != 0) return TRUE;
  SendMessageA(window, kNextPanelVeil, 0, 0);
  return FALSE;
}

// The routine of the gallery's title-bar button, which the engine calls without arguments: it finds
// the gallery among this thread's windows.
void CALLBACK NextPanelVeil() { EnumThreadWindows(GetCurrentThreadId(), &StepGalleryVeil, 0); }

// Registered once per process each; a later call finds the class there.
void RegisterClasses(HINSTANCE instance) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  if (GetClassInfoExA(instance, kGalleryClass, &windowClass)) return;
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = &GalleryProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);  // a system brush: never deleted
  windowClass.lpszClassName = kGalleryClass;
  RegisterClassExA(&windowClass);
  // The panel is a bare container; the skin paints it.
  windowClass.style = 0;
  windowClass.lpfnWndProc = &DefWindowProcA;
  windowClass.hbrBackground = nullptr;
  windowClass.lpszClassName = kPanelClass;
  RegisterClassExA(&windowClass);
}

// ---- the gallery's dressing beyond the quiz's ----

constexpr COLORREF kGroupVeilColour = RGB(0x1C, 0x6E, 0x8C);
constexpr int kGroupVeilAlpha = 110;
constexpr COLORREF kPanelVeilColour = RGB(0x0C, 0x24, 0x4E);
constexpr COLORREF kFrostColour = RGB(0xFF, 0xFF, 0xFF);
// Text on the frosted label backgrounds and the tab's page, and text straight on the dark picture
// or a dark veil.
constexpr COLORREF kLabelTextColour = RGB(0x0C, 0x24, 0x4E);
constexpr COLORREF kTextOnPictureColour = RGB(0xF2, 0xF2, 0xF2);

// Calls `take(control)` for every descendant of `window`, depth first.
template <typename Take>
void ForEachDescendant(HWND window, Take take) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    take(child);
    ForEachDescendant(child, take);
  }
}

// Labels are drawn on the frosted veil, and so are the tab's controls; the other check boxes, radio
// buttons, group-box captions and the flat icon buttons' captions straight on the picture or a
// dark veil.
void SetTextColours(skin::SkinEngine& engine, HWND window) {
  const HWND tabs = Control(window, kTabControl);
  ForEachDescendant(window, [&engine, tabs](HWND control) {
    char name[16] = "";
    GetClassNameA(control, name, sizeof name);
    if (lstrcmpiA(name, "Static") == 0) {
      engine.SetControlTextColour(control, kLabelTextColour);
    } else if (lstrcmpiA(name, "Button") == 0) {
      engine.SetControlTextColour(
          control, IsChild(tabs, control) ? kLabelTextColour : kTextOnPictureColour);
    }
  });
}

// Containers become panels, the controls the per-class skins do not know are keyed over the skin,
// the push buttons of the fifth column turn into picture buttons, the title bar gets a button of
// the gallery's own and new minimize and close glyphs.
void DressGallery(HWND window) {
  skin::SkinEngine& engine = *skin::EngineObject;
  engine.SkinPanel(Control(window, kVeiledGroupBox), true, kGroupVeilColour, kGroupVeilAlpha,
                   std::nullopt);
  engine.SkinPanel(Control(window, kPlainGroupBox), true, 0, std::nullopt, std::nullopt);
  engine.SkinPanel(Control(window, kBorderPanel), true, kPanelVeilColour, kPanelVeilAlphas[0],
                   true);
  engine.SkinPanel(Control(window, kNestedGroupBox), true, 0, std::nullopt, std::nullopt);

  engine.SkinColourKeyedControl(Control(window, kToolbar), std::nullopt, 0, 0);
  // The tab's controls on a white veil, near the frosted page they stand on.
  engine.SkinColourKeyedControl(Control(window, kTabControl), std::nullopt, kFrostColour,
                                kVeilAlpha);
  engine.SkinColourKeyedControl(Control(window, kMonthCalendar), kCalendarKeyColour, 0, 0);

  engine.SetIconButton(Control(window, kIconBesideButton), StarPicture(32), true, "收藏这道题");
  engine.SetIconButton(Control(window, kIconAboveButton), GearPicture(48), false, "打开设置");
  engine.SetImageButton(Control(window, kImageButton), PlayPicture(0xFF2E9E5B),
                        PlayPicture(0xFF44C67A), PlayPicture(0xFF1D6B3D), PlayPicture(0xFF8A8A8A),
                        "每种状态一张图片");
  engine.SetImageButton(Control(window, kPlainImageButton), PlayPicture(0xFF3B8ED8), {}, {}, {},
                        "只有一张图片");

  engine.AddTitleButton(window, VeilButtonPicture(), "换一种面纱浓淡", &NextPanelVeil);
  engine.SetTitleButtonPictures(window, MinimizePicture(), std::nullopt, std::nullopt,
                                ClosePicture());
  SetTextColours(engine, window);
}

}  // namespace

HWND CreateGalleryWindow() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES |
                   ICC_BAR_CLASSES | ICC_PROGRESS_CLASS | ICC_UPDOWN_CLASS | ICC_DATE_CLASSES |
                   ICC_INTERNET_CLASSES | ICC_TAB_CLASSES;
  InitCommonControlsEx(&controls);
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  RegisterClasses(instance);

  // The outer size that gives the client area its size; the skin shows the client area only.
  constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT outer{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
  const HWND window = CreateWindowExA(0, kGalleryClass, kGalleryCaption, kStyle, 12, 4,
                                      outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                      nullptr, instance, nullptr);
  if (!window) return nullptr;
  quiz::DressAsTheQuiz(window, kVeilAlpha, kStatusText);
  DressGallery(window);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  return window;
}

}  // namespace gallery
