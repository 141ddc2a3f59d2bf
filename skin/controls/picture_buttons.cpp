// Picture buttons: the engine operations that turn a push button into a flat button with an icon
// (kind 1) or a picture button with a picture per state (kind 3), painted by the push-button face
// painters.
#include "skin/controls/picture_buttons.h"

#include <windows.h>

#include <optional>

#include "runtime/byte_set.h"
#include "runtime/text.h"
#include "skin/controls/button_skin.h"
#include "skin/controls/control_common.h"
#include "skin/core/property_names.h"
#include "skin/core/records.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/paint/owner_lookup.h"

namespace skin {

namespace {

// The picture slots of a picture button's entry.
constexpr int kNormalSlot = 0;
constexpr int kHoverSlot = 1;
constexpr int kPressedSlot = 2;
constexpr int kDisabledSlot = 4;

// The one tool of a picture button's tooltip.
constexpr UINT_PTR kButtonTool = 1;

// Where a picture button's entry is: record index and buttonList position.
struct PictureButtonEntry {
  int recordIndex = 0;
  int position = 0;
};

// The entry of a button that some skin has subclassed: its own buttonList entry when its Hw_FuID
// and Hw_lbID name one of a live record; none when another control family's skin holds it.
std::optional<PictureButtonEntry> OwnEntry(HWND button) {
  const int recordIndex = LiveRecordIndex(button);
  if (recordIndex == 0) return std::nullopt;
  const auto& list = WindowRegistry[recordIndex].buttonList;
  const int position = PropertyInt(button, property::Hw_lbID);
  if (position < 1 || position > list.Count() || list[position].window != button) {
    return std::nullopt;
  }
  return PictureButtonEntry{recordIndex, position};
}

// Registers and subclasses a button that no skin holds yet, in the record of its nearest skinned
// ancestor, with the font it draws its caption in (宋体, 12 pixels, when it has none GDI+ can
// make, as the push-button installer's buttons).
PictureButtonEntry RegisterPictureButton(int recordIndex, HWND button) {
  const int position =
      RegisterControl(recordIndex, &SkinWindowRecord::buttonList, button, ButtonSkinProc);
  TakeControlFont(WindowRegistry[recordIndex].buttonList[position], button);
  return {recordIndex, position};
}

// The entry that `button` is made a picture button in. A button is subclassed once only: one in
// its record's buttonList, or held by the button skin under another record, keeps its entry. None
// when the button has no skinned ancestor or another family's skin holds it.
std::optional<PictureButtonEntry> PictureButtonEntryOf(HWND button) {
  const int recordIndex = FindTopLevelIndex(button);
  if (recordIndex < 1) return std::nullopt;
  if (const int position = FindButtonEntry(recordIndex, button)) {
    return PictureButtonEntry{recordIndex, position};
  }
  if (IsSkinnedControl(button)) return OwnEntry(button);
  return RegisterPictureButton(recordIndex, button);
}

// The tip of the button's tooltip: tool 1's text replaced, or the tooltip made with tool 1 over the
// client area. An empty tip changes nothing.
void SetButtonTip(ButtonEntry& entry, HWND button, const runtime::Text& tip) {
  if (tip.empty()) return;
  if (entry.toolTip.GetHandle()) {
    entry.toolTip.SetToolText(kButtonTool, tip);
    return;
  }
  entry.toolTip.Create(button);
  RECT client{};
  GetClientRect(button, &client);
  entry.toolTip.AddTool(client, tip, kButtonTool);
}

// Makes `button` a picture button of `kind`: `fill` stores the pictures in its entry; then the tip,
// owner-draw, and a repaint in the new look. Returns 1, or 0 when there is no entry to make.
template <typename Fill>
int MakePictureButton(HWND button, ButtonEntryKind kind, const runtime::Text& tip, Fill fill) {
  const std::optional<PictureButtonEntry> found = PictureButtonEntryOf(button);
  if (!found) return 0;
  ButtonEntry& entry = WindowRegistry[found->recordIndex].buttonList[found->position];
  entry.kind = kind;
  fill(entry);
  SetButtonTip(entry, button, tip);
  SetWindowLongPtrA(button, GWL_STYLE, GetWindowLongPtrA(button, GWL_STYLE) | BS_OWNERDRAW);
  InvalidateRect(button, nullptr, TRUE);
  return 1;
}

}  // namespace

int SetIconButton(HWND button, const runtime::ByteSet& picture, bool pictureBeside,
                  const runtime::Text& tip) {
  return MakePictureButton(button, ButtonEntryKind::FlatPictureButton, tip,
                           [&](ButtonEntry& entry) {
                             entry.pictures[kNormalSlot] = picture;
                             entry.pictureBeside = pictureBeside ? 1 : 0;
                             entry.caption = runtime::WindowText(button);
                           });
}

int SetImageButton(HWND button, const runtime::ByteSet& normal, const runtime::ByteSet& hover,
                   const runtime::ByteSet& pressed, const runtime::ByteSet& disabled,
                   const runtime::Text& tip) {
  return MakePictureButton(button, ButtonEntryKind::PictureButton, tip, [&](ButtonEntry& entry) {
    entry.pictures[kNormalSlot] = normal;
    entry.pictures[kHoverSlot] = hover;
    entry.pictures[kPressedSlot] = pressed;
    entry.pictures[kDisabledSlot] = disabled;
  });
}

}  // namespace skin
