// The dialog template's identifiers.
#pragma once

#define IDD_GREETING 101
#define IDC_NAME 1001
#define IDC_REMEMBER 1002
