#pragma once

#include <QString>
#include <vector>

#include "addressbook/app/CAddressbooklistView.h"

class QPrinter;

// The record list printed as a ruled table: one column per shown list column, one row per record,
// long texts wrapped inside their cell, as many rows as fit on a page.
namespace addressbook {

// Prints the records at the given 1-based list positions (all records when empty); the row
// number column counts the printed records from 1. The number of pages, -1 when the printer
// could not start.
int PrintRecordList(QPrinter& printer, const std::vector<int>& positions,
                    const std::vector<ListColumn>& columns);

}  // namespace addressbook
