// The names of the window properties the engine keeps on the windows it takes over. Code names a
// property only through these constants, so that a misspelt name does not compile.
#pragma once

namespace skin::property {

// On a skinned top-level window: the 1-based position of its record in WindowRegistry.
inline constexpr char Hw_lbID[] = "Hw_lbID";
// On a skinned control or panel: the position of its list entry, and of its window's record.
// On the top-level window itself Hw_lbID is the record's position.
inline constexpr char Hw_FuID[] = "Hw_FuID";
// On every window the engine subclasses: the window procedure it had before.
inline constexpr char Hw_hProc[] = "Hw_hProc";

// On a colour-keyed control: its position in the record's colourKeyList, the record's position and
// its previous window procedure.
inline constexpr char Kj_lbID[] = "Kj_lbID";
inline constexpr char Kj_FuID[] = "Kj_FuID";
inline constexpr char Kj_hProc[] = "Kj_hProc";
// On a skinned control: the brush last handed out for its background, and the bitmap behind it.
inline constexpr char Kj_dxjb[] = "Kj_dxjb";
inline constexpr char Kj_wtjb[] = "Kj_wtjb";
// On a control: its text colour as SetControlTextColour set it.
inline constexpr char Kj_Ztys[] = "Kj_Ztys";

// On a skinned top-level window: the back buffer's first bitmap, selected back when the window
// goes, and the bitmap the back buffer holds now.
inline constexpr char Ck_Ycjdx[] = "Ck_Ycjdx";
inline constexpr char Ck_wtjbdx[] = "Ck_wtjbdx";

// On a control inside a panel: the container whose background it shows.
inline constexpr char Mb_zpf[] = "Mb_zpf";

}  // namespace skin::property
