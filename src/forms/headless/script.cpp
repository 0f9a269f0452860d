#include "forms/headless/script.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "forms/events.h"
#include "forms/headless/text_compare.h"

namespace zeb::toolkit::headless {

namespace {

struct Token {
  std::string text;
  bool quoted = false;
  bool separator = false;  // ":" or ";"
};

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == ':' || c == ';') {
      tokens.push_back(Token{std::string(1, c), false, true});
      ++i;
    } else if (c == '"') {
      Token token{{}, true, false};
      for (++i;; ++i) {
        if (i >= text.size()) throw std::invalid_argument("a quoted text has no closing quote");
        if (text[i] == '"') break;
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        token.text += text[i];
      }
      ++i;
      tokens.push_back(std::move(token));
    } else if (c == '~') {
      tokens.push_back(Token{"~", false, false});
      ++i;
    } else {
      std::size_t end = i;
      while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) &&
             text[end] != ':' && text[end] != ';' && text[end] != '"') {
        ++end;
      }
      tokens.push_back(Token{std::string(text.substr(i, end - i)), false, false});
      i = end;
    }
  }
  return tokens;
}

class Reader {
 public:
  explicit Reader(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  bool AtEnd() const { return next_ >= tokens_.size(); }
  bool NextIs(std::string_view word) const {
    return !AtEnd() && !tokens_[next_].quoted && EqualsIgnoringCase(tokens_[next_].text, word);
  }
  bool NextIsSeparator(char separator) const {
    return !AtEnd() && tokens_[next_].separator && tokens_[next_].text[0] == separator;
  }
  const Token& Take(std::string_view what) {
    if (AtEnd() || tokens_[next_].separator) throw std::invalid_argument("missing " + std::string(what));
    return tokens_[next_++];
  }
  void Skip() { ++next_; }

 private:
  std::vector<Token> tokens_;
  std::size_t next_ = 0;
};

Action::Verb VerbOf(const Token& word) {
  static constexpr std::pair<std::string_view, Action::Verb> kVerbs[] = {
      {"press", Action::Verb::Press},   {"click", Action::Verb::Press},
      {"tick", Action::Verb::Tick},     {"untick", Action::Verb::Untick},
      {"choose", Action::Verb::Choose}, {"type", Action::Verb::Type},
      {"select", Action::Verb::Select}, {"close", Action::Verb::Close},
      {"key", Action::Verb::Key},       {"wait", Action::Verb::Wait},
      {"menu", Action::Verb::Menu},
  };
  if (!word.quoted) {
    for (const auto& [name, verb] : kVerbs) {
      if (EqualsIgnoringCase(word.text, name)) return verb;
    }
  }
  throw std::invalid_argument("unknown action \"" + word.text + "\"");
}

Action ReadAction(Reader& reader) {
  Action action;
  action.verb = VerbOf(reader.Take("an action"));
  switch (action.verb) {
    case Action::Verb::Close:
      break;
    case Action::Verb::Key: {
      action.text = reader.Take("a key").text;
      if (!ParseKeys(action.text, action.keyCode, action.shiftMask)) {
        throw std::invalid_argument("unknown key \"" + action.text + "\"");
      }
      break;
    }
    case Action::Verb::Menu:
      action.text = reader.Take("the menu entry").text;
      break;
    case Action::Verb::Wait: {
      const std::string& number = reader.Take("a number of milliseconds").text;
      auto [end, error] =
          std::from_chars(number.data(), number.data() + number.size(), action.milliseconds);
      if (error != std::errc() || end != number.data() + number.size() || action.milliseconds < 0) {
        throw std::invalid_argument("\"" + number + "\" is not a number of milliseconds");
      }
      break;
    }
    default: {
      const Token& target = reader.Take("the control to act on");
      action.target = target.text;
      action.targetIsCaption = target.quoted;
      if (action.verb == Action::Verb::Type || action.verb == Action::Verb::Select) {
        action.text = reader.Take("the text").text;
      }
      break;
    }
  }
  return action;
}

int KeyCodeOf(std::string_view name) {
  static constexpr std::pair<std::string_view, int> kNames[] = {
      {"enter", keys::Return}, {"return", keys::Return}, {"esc", keys::Escape},
      {"escape", keys::Escape}, {"tab", keys::Tab},      {"space", keys::Space},
  };
  for (const auto& [keyName, code] : kNames) {
    if (EqualsIgnoringCase(name, keyName)) return code;
  }
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    return std::toupper(static_cast<unsigned char>(name[0]));
  }
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
    int number = 0;
    auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    if (error == std::errc() && end == name.data() + name.size() && number >= 1 && number <= 24) {
      return keys::F1 + number - 1;
    }
  }
  return 0;
}

}  // namespace

bool ParseKeys(std::string_view text, int& keyCode, int& shiftMask) {
  shiftMask = shift::None;
  while (true) {
    std::size_t plus = text.find('+');
    if (plus == std::string_view::npos || plus + 1 == text.size()) break;
    std::string_view modifier = text.substr(0, plus);
    if (EqualsIgnoringCase(modifier, "alt")) {
      shiftMask |= shift::Alt;
    } else if (EqualsIgnoringCase(modifier, "ctrl")) {
      shiftMask |= shift::Ctrl;
    } else if (EqualsIgnoringCase(modifier, "shift")) {
      shiftMask |= shift::Shift;
    } else {
      return false;
    }
    text.remove_prefix(plus + 1);
  }
  keyCode = KeyCodeOf(text);
  return keyCode != 0;
}

Rule ParseRule(std::string_view text) {
  try {
    Reader reader(Tokenize(text));
    Rule rule;
    rule.source = std::string(text);
    for (bool more = true; more;) {
      more = false;
      if (reader.NextIs("always")) {
        rule.always = more = true;
        reader.Skip();
      } else if (reader.NextIs("busy")) {
        rule.whileBusy = more = true;
        reader.Skip();
      }
    }
    const Token& window = reader.Take("the window");
    if (window.text == "~" && !window.quoted) {
      rule.window.captionContains = reader.Take("the caption text").text;
    } else {
      rule.window.formName = window.text;
    }
    if (!reader.NextIsSeparator(':')) throw std::invalid_argument("missing \":\" after the window");
    reader.Skip();
    rule.actions.push_back(ReadAction(reader));
    while (reader.NextIsSeparator(';')) {
      reader.Skip();
      rule.actions.push_back(ReadAction(reader));
    }
    if (!reader.AtEnd()) throw std::invalid_argument("unexpected text after the last action");
    return rule;
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument("answer \"" + std::string(text) + "\": " + error.what());
  }
}

std::string DescribeAction(const Action& action) {
  static constexpr std::string_view kVerbs[] = {"press",  "tick",  "untick", "choose", "type",
                                                "select", "close", "key",    "wait",   "menu"};
  std::string text(kVerbs[static_cast<int>(action.verb)]);
  if (!action.target.empty()) {
    text += action.targetIsCaption ? " \"" + action.target + "\"" : " " + action.target;
  }
  if (!action.text.empty()) text += " \"" + action.text + "\"";
  if (action.verb == Action::Verb::Wait) text += " " + std::to_string(action.milliseconds);
  return text;
}

}  // namespace zeb::toolkit::headless
