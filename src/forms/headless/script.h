// The answers a scripted user gives, one rule per window to answer:
//
//   rule    := [ "always" ] [ "busy" ] window ":" action { ";" action }
//   window  := NAME                  the form of that name
//            | "~" TEXT              a form whose caption contains TEXT
//   action  := "press" target        press a button; click a label, picture,
//                                    check box (toggles) or option button
//            | "click" target        the same as press
//            | "tick" target | "untick" target          set a check box
//            | "choose" target       choose an option button
//            | "type" target TEXT    replace a text box's text
//            | "select" target TEXT  choose a list entry (its text, or #n for
//                                    the n-th from 0), a drive ("d"), or open
//                                    a folder list entry (its name or path)
//            | "close"               the close box
//            | "menu" TEXT           choose the system-menu entry with
//                                    that caption (one the form added)
//            | "key" KEYS            a key with modifiers: Alt+F11, Enter, Esc
//            | "wait" NUMBER         let that many milliseconds pass
//   target  := NAME                  a control's name
//            | "quoted text"         the visible control with that caption
//   TEXT    := a word, or "a quoted text" (\" and \\ inside)
//
// Names and texts compare without regard to case; captions are compared
// without their "&" access-key marks. A rule is used once, unless it starts
// with "always". A rule that starts with "busy" may also act while the
// program is at work and lets messages run (Cancel during an installation).
//
//   CreateDir: press cmdYes
//   ~"Notice": press "OK"
//   frmWizard1: untick chkDesktop; press cmdGoNext
//   always Notice1: press cmdOK
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zeb::toolkit::headless {

struct WindowMatch {
  std::string formName;        // when not empty: the form's name
  std::string captionContains; // otherwise: a part of its caption
};

struct Action {
  enum class Verb { Press, Tick, Untick, Choose, Type, Select, Close, Key, Wait, Menu };
  Verb verb = Verb::Press;
  std::string target;          // control name or caption
  bool targetIsCaption = false;
  std::string text;            // Type, Select: the text; Key: the key as written; Menu: the entry
  int keyCode = 0;             // Key
  int shiftMask = 0;           // Key
  int milliseconds = 0;        // Wait
};

struct Rule {
  WindowMatch window;
  std::vector<Action> actions;
  bool always = false;
  bool whileBusy = false;
  std::string source;          // the rule as written
};

// Throws std::invalid_argument with a message that names the fault.
Rule ParseRule(std::string_view text);

// "Alt+F11" gives F11 and the Alt mask; false for an unknown key.
bool ParseKeys(std::string_view text, int& keyCode, int& shiftMask);

// Describes an action as the transcript shows it: "press cmdYes".
std::string DescribeAction(const Action& action);

}  // namespace zeb::toolkit::headless
