#pragma once

namespace dailylog::health {

// The health cards left as drafts at the session's end are offered once the daily log shows its
// window (the health page opens with the card taken).
void SubOfferDrafts();

}  // namespace dailylog::health
