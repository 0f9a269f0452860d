#include "keys.h"

#include <cwctype>
#include <string>

#include "text_match.h"

namespace uidriver {

namespace {

struct NamedKey {
  const wchar_t* name;
  WORD key;
};

constexpr NamedKey kNamedKeys[] = {
    {L"Enter", VK_RETURN}, {L"Return", VK_RETURN}, {L"Escape", VK_ESCAPE},  {L"Esc", VK_ESCAPE},
    {L"Tab", VK_TAB},      {L"Space", VK_SPACE},   {L"Backspace", VK_BACK}, {L"Delete", VK_DELETE},
    {L"Del", VK_DELETE},   {L"Insert", VK_INSERT}, {L"Home", VK_HOME},      {L"End", VK_END},
    {L"PageUp", VK_PRIOR}, {L"PageDown", VK_NEXT}, {L"Up", VK_UP},          {L"Down", VK_DOWN},
    {L"Left", VK_LEFT},    {L"Right", VK_RIGHT},
};

constexpr NamedKey kModifiers[] = {
    {L"Alt", VK_MENU}, {L"Ctrl", VK_CONTROL}, {L"Control", VK_CONTROL}, {L"Shift", VK_SHIFT}};

std::optional<WORD> ParseKey(std::wstring_view name) {
  for (const NamedKey& named : kNamedKeys) {
    if (EqualIgnoringCase(name, named.name)) return named.key;
  }
  if (name.size() == 1 && std::iswalnum(name[0]) && name[0] < 0x80) {
    return static_cast<WORD>(std::towupper(name[0]));
  }
  if (name.size() >= 2 && name.size() <= 3 && (name[0] == L'F' || name[0] == L'f')) {
    std::wstring digits(name.substr(1));
    if (digits.find_first_not_of(L"0123456789") == std::wstring::npos) {
      int number = std::stoi(digits);
      if (number >= 1 && number <= 24) return static_cast<WORD>(VK_F1 + number - 1);
    }
  }
  return std::nullopt;
}

bool IsExtended(WORD key) {
  switch (key) {
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT: return true;
    default: return false;
  }
}

INPUT KeyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (IsExtended(key) ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

bool BringToForeground(HWND window, const Deadline& deadline) {
  return PollUntil(deadline, [&] {
    if (GetForegroundWindow() == window) return true;
    SetForegroundWindow(window);
    return GetForegroundWindow() == window;
  });
}

Problem SendChordInput(const KeyChord& chord) {
  std::vector<INPUT> inputs;
  for (WORD modifier : chord.modifiers) inputs.push_back(KeyInput(modifier, false));
  inputs.push_back(KeyInput(chord.key, false));
  inputs.push_back(KeyInput(chord.key, true));
  for (auto it = chord.modifiers.rbegin(); it != chord.modifiers.rend(); ++it) {
    inputs.push_back(KeyInput(*it, true));
  }
  UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  if (sent != inputs.size()) {
    return L"SendInput failed (error " + std::to_wstring(GetLastError()) + L")";
  }
  return {};
}

}  // namespace

std::optional<KeyChord> ParseKeyChord(std::wstring_view name) {
  KeyChord chord;
  for (;;) {
    std::size_t plus = name.find(L'+');
    if (plus == std::wstring_view::npos || plus + 1 == name.size()) break;
    std::wstring_view part = name.substr(0, plus);
    const NamedKey* found = nullptr;
    for (const NamedKey& modifier : kModifiers) {
      if (EqualIgnoringCase(part, modifier.name)) found = &modifier;
    }
    if (found == nullptr) return std::nullopt;
    chord.modifiers.push_back(found->key);
    name.remove_prefix(plus + 1);
  }
  std::optional<WORD> key = ParseKey(name);
  if (!key) return std::nullopt;
  chord.key = *key;
  return chord;
}

Problem SendKeys(HWND window, const std::vector<KeyChord>& chords, const Deadline& deadline) {
  if (!BringToForeground(window, deadline)) return L"cannot be brought to the foreground";
  for (const KeyChord& chord : chords) {
    if (Problem problem = SendChordInput(chord); !problem.empty()) return problem;
  }
  return {};
}

}  // namespace uidriver
