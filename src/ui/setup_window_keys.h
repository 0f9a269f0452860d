// The keys every setup window previews: Alt+F12 keeps the installation log,
// Alt+F11 asks for a system restore point.
#pragma once

namespace zeb {

class Run;

// Acts on Alt+F12 and Alt+F11; true when the key was one of them.
bool HandleSetupWindowKeys(Run& run, int keyCode, int shiftMask);

}  // namespace zeb
