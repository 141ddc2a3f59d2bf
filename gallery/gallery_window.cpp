// The gallery window: its class and procedure, its controls and what they hold, the owner-drawn
// colour list, and its skin set-up.
#include "gallery/gallery_window.h"

#include <commctrl.h>

#include <iterator>
#include <string>
#include <utility>

#include "app/skin_setup.h"
#include "runtime/scoped_gdi.h"
#include "runtime/text.h"

namespace gallery {
namespace {

// The engine's default veil, but given: only a given veil makes the frame answer the controls'
// colour messages with the veiled picture, and the list controls paint over it.
constexpr int kVeilAlpha = 160;
constexpr char kStatusText[] = "皮肤引擎的每种控件各一个：移动指针看悬停效果。";

// ---- the controls ----

constexpr int kLabel = 0;  // id of the group labels, which nothing looks up

// One child window: class, text, style bits beyond WS_CHILD | WS_VISIBLE, place in the client area.
struct Child {
  int id;
  const char* className;
  const char* text;
  DWORD style;
  DWORD exStyle;
  int x, y, width, height;
};

constexpr DWORD kEditStyle = WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kListStyle = WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

// Four columns ending on one line; each group is a label over its controls. The heights of
// drop-down combo boxes include their dropped lists.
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

HWND Control(HWND window, ControlId id) { return GetDlgItem(window, id); }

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
}

void SetUpProgressBars(HWND window) {
  constexpr std::pair<ControlId, int> kPositions[] = {{kHorizontalProgress, 65},
                                                      {kVerticalProgress, 40}};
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
  for (const ControlId checked : {kGridCheckBox, kMediumRadio}) {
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

// ---- the window ----

// What the window owns beyond its children: their font.
struct GalleryState {
  runtime::OwnedFont font{CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                      GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                      ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "宋体")};
};

GalleryState* State(HWND window) {
  return reinterpret_cast<GalleryState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT OnCreate(HWND window) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  const HFONT font = State(window)->font.Get();
  for (const Child& child : kChildren) {
    const HWND control = CreateWindowExA(
        child.exStyle, child.className, child.text, WS_CHILD | WS_VISIBLE | child.style, child.x,
        child.y, child.width, child.height, window,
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
    case WM_NCDESTROY:
      OnNcDestroy(window);
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Registered once per process; a later call finds the class there.
void RegisterGalleryClass(HINSTANCE instance) {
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
}

}  // namespace

HWND CreateGalleryWindow() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES |
                   ICC_BAR_CLASSES | ICC_PROGRESS_CLASS | ICC_UPDOWN_CLASS | ICC_DATE_CLASSES |
                   ICC_INTERNET_CLASSES;
  InitCommonControlsEx(&controls);
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  RegisterGalleryClass(instance);

  // The outer size that gives the client area its size; the skin shows the client area only.
  constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT outer{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
  const HWND window = CreateWindowExA(0, kGalleryClass, kGalleryCaption, kStyle, 20, 10,
                                      outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                      nullptr, instance, nullptr);
  if (!window) return nullptr;
  quiz::DressAsTheQuiz(window, kVeilAlpha, kStatusText);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  return window;
}

}  // namespace gallery
