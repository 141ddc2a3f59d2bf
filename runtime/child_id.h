// A child id of an accessible object as the VARIANT the IAccessible calls take and give (VT_I4).
#pragma once

#include <windows.h>

#include <oleauto.h>

namespace runtime {

inline VARIANT ChildId(LONG id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

}  // namespace runtime
