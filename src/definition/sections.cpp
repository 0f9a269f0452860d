#include "definition/sections.h"

#include "core/definition_file.h"

namespace zeb {
namespace {

constexpr std::array<SectionMarkers, kSectionCount> kMarkers = {{
    {"<PROGRAMINFO>", "</PROGRAMINFO>"},
    {"<PREREQUISITES>", "</PREREQUISITES>"},
    {"<GUI>", "</GUI>"},
    // The message blocks: markers without brackets, each holding "MSG"
    // (IndexSections looks for them only in lines that do).
    {"MSGONSTARTUP:", "/ENDMSGONSTARTUP"},
    {"MSGONFOLDERCHANGE:", "/ENDMSGONFOLDERCHANGE"},
    {"MSGONSUCCESSEND:", "/ENDMSGONSUCCESSEND"},
    {"<MISCELLANEOUS>", "</MISCELLANEOUS>"},
    {"<INSTALL>", "</INSTALL>"},
    {"<UPGRADEFILES>", "</UPGRADEFILES>"},
    {"<LINKS>", "</LINKS>"},
    {"<REGISTRY>", "</REGISTRY>"},
    {"<UNINSTALLFILES>", "</UNINSTALLFILES>"},
    {"<UNINSTALLREGISTRY>", "</UNINSTALLREGISTRY>"},
    {"<DISCLAIMER>", "</DISCLAIMER>"},
    {"<RUNPROGRAMS>", "</RUNPROGRAMS>"},
    {"<UNINSTALLRUNPROGRAMS>", "</UNINSTALLRUNPROGRAMS>"},
    {"<PUBLISHERINFO>", "</PUBLISHERINFO>"},
}};

bool IsMessageBlock(Section s) {
  return s == Section::MsgOnStartup || s == Section::MsgOnFolderChange ||
         s == Section::MsgOnSuccessEnd;
}

}  // namespace

const SectionMarkers& MarkersOf(Section section) {
  return kMarkers[static_cast<std::size_t>(section)];
}

LineRange SectionLines(const DefinitionFile& file, Section section) {
  SectionBound bound = file.Bound(section);
  if (bound.begin == 0 || bound.end == 0 || bound.end < bound.begin) return {1, 0};
  int first = IsMessageBlock(section) ? bound.begin : bound.begin + 1;
  return {first, bound.end - 1};
}

}  // namespace zeb
