#pragma once

#include <memory>

#include "dailylog/personal/frmAddTopics.h"

// The daily log's address books for the notices window: the social book's books as the daily
// log reads them, and its settings file. The book that was open before is open again after.
namespace dailylog::personal {

std::unique_ptr<topics::TopicsBooks> makeNikkaTopicsBooks();

}  // namespace dailylog::personal
