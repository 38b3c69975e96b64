#pragma once

// Every page of the wizard.
#include "liveupgrade/pages/CApplyProgressPage.h"
#include "liveupgrade/pages/CCloseAppsPage.h"
#include "liveupgrade/pages/CCompletionPage.h"
#include "liveupgrade/pages/CConnectMethodPage.h"
#include "liveupgrade/pages/CConnectPromptPage.h"
#include "liveupgrade/pages/CConnectingPage.h"
#include "liveupgrade/pages/CDownloadConfirmPage.h"
#include "liveupgrade/pages/CGuidancePage.h"
#include "liveupgrade/pages/CNothingNewPage.h"
#include "liveupgrade/pages/CSchedulePage.h"
#include "liveupgrade/pages/CSimProgressPage.h"
#include "liveupgrade/pages/CUpdateSelectPage.h"
