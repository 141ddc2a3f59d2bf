// The identifiers of the test dialog's template (dialog_test.rc) and of its controls, shared by the
// resource compiler and the test.
#pragma once

#define IDD_SKINNED_DIALOG 101
#define IDC_NAME_EDIT 1001
#define IDC_REMEMBER_BOX 1002
