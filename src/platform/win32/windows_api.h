// The Windows headers, for every file of the Windows backend.
//
// <windows.h> defines the names of its A/W function pairs as macros
// (CopyFile, DeleteFile, CreateMutex, LoadString, ExitWindows, ...). The
// platform interfaces use some of those names for their operations, so the
// macros are taken back here and the backend always calls the W functions by
// their full names. Include this header before any platform interface; it
// also tidies up after a <windows.h> included earlier.
#pragma once

#include <windows.h>
// Before the clean-up below: these define more of the same macros.
#include <shellapi.h>
#include <shlobj.h>

#undef CopyFile
#undef CreateMutex
#undef DeleteFile
#undef ExitWindows
#undef FindExecutable
#undef GetDiskFreeSpace
#undef GetDriveType
#undef GetEnvironmentVariable
#undef GetLongPathName
#undef GetShortPathName
#undef GetVolumeInformation
#undef LoadString
#undef MoveFile
#undef OpenMutex
