#pragma once

#include <vector>

#include "platform/mdbread/testsupport/JetTestFile.h"

// The previous version's address-book files for the address book's tests, written by the Jet
// test-file writer.
namespace addressbook::testsupport {

using platform::mdbread::testsupport::JetColumn;
using platform::mdbread::testsupport::JetTable;
using platform::mdbread::testsupport::JetType;
using platform::mdbread::testsupport::WriteJetFile;

// The previous version's address-book tables with their columns, without rows: the main table
// "Quillane5", the joint names "Lumora", and the two small tables the address book never reads.
JetTable Quillane5Table();
JetTable LumoraTable();
std::vector<JetTable> PreviousVersionSideTables();

}  // namespace addressbook::testsupport
