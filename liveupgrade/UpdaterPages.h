#pragma once

// Every page of the wizard.
#include "liveupgrade/CApplyProgressPage.h"
#include "liveupgrade/CCloseAppsPage.h"
#include "liveupgrade/CCompletionPage.h"
#include "liveupgrade/CConnectMethodPage.h"
#include "liveupgrade/CConnectPromptPage.h"
#include "liveupgrade/CConnectingPage.h"
#include "liveupgrade/CDownloadConfirmPage.h"
#include "liveupgrade/CGuidancePage.h"
#include "liveupgrade/CNothingNewPage.h"
#include "liveupgrade/CSchedulePage.h"
#include "liveupgrade/CSimProgressPage.h"
#include "liveupgrade/CUpdateSelectPage.h"
