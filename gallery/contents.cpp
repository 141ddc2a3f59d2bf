// What the gallery's controls hold: items, columns, tree, ranges, positions, pages and checks.
#include "gallery/gallery_parts.h"

#include <commctrl.h>

#include <iterator>
#include <string>
#include <utility>

#include "runtime/dpi.h"
#include "runtime/text.h"

namespace gallery {
namespace {

// The six items each combo box receives, in this order. FillCombo then selects index 1, the second
// item.
constexpr const char* kSubjects[] = {"语文", "数学", "英语", "物理", "化学", "生物"};

// A column of the list view or an item of the header: its title and its width at 96 DPI.
struct Column {
  const char* title;
  int width;
};
// Only the titles are inserted by FillListView and FillHeader. The widths are applied by
// SizeContents, which can set them again at another dpi without inserting anything anew.
constexpr Column kListColumns[] = {{"题目", 90}, {"类型", 60}, {"分值", 44}};
constexpr Column kHeaderItems[] = {{"姓名", 80}, {"科目", 70}, {"分数", 68}};

// The same items and the same selection go into all three combo kinds.
void FillCombo(HWND combo) {
  for (const char* subject : kSubjects) {
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(subject));
  }
  SendMessageA(combo, CB_SETCURSEL, 1, 0);
}

// Adds 24 items numbered from 1. LB_SETCURSEL 2 selects the third, so the list opens with an item
// highlighted.
void FillListBox(HWND list) {
  for (int question = 1; question <= 24; ++question) {
    const runtime::Text item = "第 " + std::to_string(question) + " 题";
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
  SendMessageA(list, LB_SETCURSEL, 2, 0);
}

// wParam is the mask and lParam the value, and both name only full-row selection, so other
// extended styles keep their state.
void FillListView(HWND list) {
  SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  for (int i = 0; i < static_cast<int>(std::size(kListColumns)); ++i) {
    LVCOLUMNA column{};
    // The column width is left out here; SizeContents sets it.
    column.mask = LVCF_TEXT | LVCF_SUBITEM;
    column.pszText = const_cast<char*>(kListColumns[i].title);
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
    // LVM_INSERTITEMA creates the row with only its first column (iSubItem is still 0). The other
    // columns are sub-items, set afterwards on the same row index.
    item.iItem = row;
    item.pszText = const_cast<char*>(kRows[row][0]);
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    for (int column = 1; column < 3; ++column) {
      item.iSubItem = column;
      item.pszText = const_cast<char*>(kRows[row][column]);
      SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    }
  }
  // Selects row 1, the second row. stateMask limits the change to the LVIS_SELECTED bit.
  LVITEMA selected{};
  selected.stateMask = selected.state = LVIS_SELECTED;
  SendMessageA(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&selected));
}

// Adds `text` as the last child of `parent` (TVI_ROOT for a top-level item) and returns the new
// item's handle, which FillTree uses to add children under it.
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
  // The paper is expanded first, which makes `first` visible, and then `first` is expanded. The
  // second part and the answers stay collapsed.
  for (const HTREEITEM open : {paper, first}) {
    SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(open));
  }
  // TVGN_CARET makes the first part the selected item.
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(first));
}

// Only text and left alignment are set here; SizeContents sets the widths.
void FillHeader(HWND header) {
  for (int i = 0; i < static_cast<int>(std::size(kHeaderItems)); ++i) {
    HDITEMA item{};
    item.mask = HDI_TEXT | HDI_FORMAT;
    item.pszText = const_cast<char*>(kHeaderItems[i].title);
    item.fmt = HDF_STRING | HDF_LEFT;
    SendMessageA(header, HDM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
}

// The first trackbar runs 0 to 100 with a tick every 10 and sits at 40. The second has ticks every
// 20, a selection from 20 to 60 and its thumb at 45, inside the selection. The third runs 0 to 10
// at 7, with no tick frequency set.
void SetUpTrackbars(HWND window) {
  const HWND both = Control(window, kHorizontalTrackbar);
  // The range and the selection are sent with redraw off. Only the TBM_SETPOS that follows each of
  // them redraws.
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
  // Each bar gets its 0 to 100 range before its position, because PBM_SETPOS is clamped to the
  // range in force.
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
  // The first pair starts at 12 and the second at 42 (12 + 30), both inside the 0 to 99 range set
  // for each.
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
  // TB_BUTTONSTRUCTSIZE has to be sent before any buttons are added. TB_LOADIMAGES loads the
  // common controls' small colour bitmaps, and the STD_ picture indices below refer to them.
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
    // Command ids run from 1 to 4, in the order of kTools.
    buttons[i].idCommand = static_cast<int>(1 + i);
    buttons[i].fsState = TBSTATE_ENABLED;
    buttons[i].fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE | BTNS_SHOWTEXT;
    // iString holds a pointer to the button's text, not the index of a string added to the
    // toolbar.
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

// The calendar on a white month background: the colour it is keyed out by.
void ColourMonthCalendar(HWND calendar) {
  // The area around the month and the month's own background both take the key colour, so the
  // whole background can be keyed out.
  for (const int part : {MCSC_BACKGROUND, MCSC_MONTHBK}) {
    SendMessageA(calendar, MCM_SETCOLOR, part, kCalendarKeyColour);
  }
}

// The calendar at the smallest size that shows a whole month, centred in its place.
void FitMonthCalendar(HWND calendar) {
  // GetWindowRect gives screen coordinates. MapWindowPoints converts both corners to the parent's
  // client coordinates, the frame SetWindowPos places the calendar in.
  RECT least{};
  SendMessageA(calendar, MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&least));
  RECT place{};
  GetWindowRect(calendar, &place);
  MapWindowPoints(nullptr, GetParent(calendar), reinterpret_cast<POINT*>(&place), 2);
  const int width = least.right - least.left, height = least.bottom - least.top;
  const int columnWidth = place.right - place.left;
  // The calendar is left as it is when the minimum size is empty or does not fit its current
  // place. Otherwise a 180-wide calendar in a 240-wide place moves 30 to the right and keeps its
  // top.
  if (width <= 0 || height <= 0 || width > columnWidth || height > place.bottom - place.top) return;
  SetWindowPos(calendar, nullptr, place.left + (columnWidth - width) / 2, place.top, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// Call once after the controls exist. It ends with SizeContents, so the sizes given in 96-DPI
// units are applied on the first fill too.
void FillControls(HWND window, UINT dpi) {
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
  // MAKEIPADDRESS packs the four fields, each 0 to 255, into the lParam of IPM_SETADDRESS.
  SendMessageA(Control(window, kIpAddress), IPM_SETADDRESS, 0, MAKEIPADDRESS(192, 168, 1, 28));
  FillToolbar(Control(window, kToolbar));
  FillTabs(Control(window, kTabControl));
  ColourMonthCalendar(Control(window, kMonthCalendar));
  // BM_SETCHECK checks only the control it is sent to and clears no other radio button, so each
  // control that starts checked is listed here.
  for (const ControlId checked : {kGridCheckBox, kMediumRadio, kGroupCheckBox, kNightRadio,
                                  kNestedCheckBox, kTabCheckBox, kTabFirstRadio}) {
    SendMessageA(Control(window, checked), BM_SETCHECK, BST_CHECKED, 0);
  }
  SizeContents(window, dpi);
}

// Sets sizes only, scaled from 96 DPI to `dpi`. Calling it again changes no items, checks or
// selections.
void SizeContents(HWND window, UINT dpi) {
  using runtime::Scaled;
  const HWND list = Control(window, kListView);
  for (int i = 0; i < static_cast<int>(std::size(kListColumns)); ++i) {
    SendMessageA(list, LVM_SETCOLUMNWIDTH, i, Scaled(kListColumns[i].width, dpi));
  }
  const HWND header = Control(window, kHeader);
  for (int i = 0; i < static_cast<int>(std::size(kHeaderItems)); ++i) {
    HDITEMA item{};
    item.mask = HDI_WIDTH;
    item.cxy = Scaled(kHeaderItems[i].width, dpi);
    SendMessageA(header, HDM_SETITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  // Index 0 with the colour list's item height, scaled like the widths.
  SendMessageA(Control(window, kOwnerDrawListBox), LB_SETITEMHEIGHT, 0,
               Scaled(kColourItemHeight, dpi));
  // Comes last and works from the calendar's current window rectangle, whatever the layout has
  // given it.
  FitMonthCalendar(Control(window, kMonthCalendar));
}

}  // namespace gallery
