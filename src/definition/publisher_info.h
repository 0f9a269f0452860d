// The publisher's details of <PUBLISHERINFO> and the placeholders of the
// definition-file template that count as "not filled in".
#pragma once

#include <array>
#include <string_view>

namespace zeb {

// The template's example publisher names, compared in upper case.
inline constexpr std::array<std::string_view, 2> kTemplatePublisherNames = {"SOMEBODY",
                                                                           "MY COMPANY"};
// The template's example web addresses, in lower case; a PUBLISHERURL: or
// SUPPORTURL: value containing one of them is empty. Author documentation
// and templates write exactly these.
inline constexpr std::array<std::string_view, 2> kTemplateWebAddresses = {
    "http://www.example.com/publisher", "http://www.example.com/support"};

}  // namespace zeb
