// Operating-system lists, as NOINSTALL:, NOINSTALLOS: and the conditions of
// custom prerequisites write them:
//
//   list   = token { "," token }      upper-cased; each token trimmed
//   token  = codes [ "SP" number ]    number 0: no service pack
//   codes  = 95 | 95A | 95BC | 98 | 98ORIG | 98SE | ME | NT4 | 2000 | XP
//            | XPORIG | 2003 | VISTA | 2008 | 7      (several may share a token)
//   ALL64BIT / ALL32BIT anywhere in the list: every 64-bit / 32-bit Windows
//
// "95" and "98" must be the whole token; every other code matches when the
// token contains it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/run_state.h"

namespace zeb {

// What the list is tested against: the Windows version as start-up read it.
struct OsFacts {
  std::int32_t major = 0;
  std::int32_t minor = 0;
  bool isNt = false;
  std::string servicePackText;  // " A", " B", " C" on 95/98; "Service Pack 6" on NT
  std::int16_t servicePackMajor = 0;
  std::uint8_t productType = 0;  // 1 workstation
  bool is64Bit = false;
};

OsFacts OsFactsOf(const RunState& state);

// True when the Windows described by `os` is one the list names. A blank
// list, or an unknown Windows version (major 0), names none.
bool MatchesOsList(const OsFacts& os, std::string_view list);
bool MatchesOsList(const RunState& state, std::string_view list);

}  // namespace zeb
