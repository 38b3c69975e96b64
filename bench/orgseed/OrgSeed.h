#pragma once

// The data root an organizer benchmark works on: the organizer's templates copied into it with
// an empty organizer folder, the card services reset onto it and the program's and the list's
// windows registered with the data layer behind them, as the organizer starts.
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "common/cards/CardForms.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "organizer/data/OrbTemplates.h"
#include "organizer/data/SeiriState.h"
#include "organizer/list/ListWindows.h"
#include "organizer/program/SeiriProgram.h"

namespace bench::orgseed {

// Builds the templates in TEMPLATES and starts the organizer on DATA. False when the templates
// could not be built (nothing else is done then).
inline bool startOrganizer(const QTemporaryDir& templates, const QTemporaryDir& data)
{
    QString error;
    if (!organizer::OrbTemplates::buildOrbTemplates(templates.path() + "/", &error)) return false;
    const QString from = templates.path() + "/" + organizer::OrbTemplates::kFolder;
    const QString root = data.path() + "/";
    const QString to = root + organizer::OrbTemplates::kFolder;
    QDir().mkpath(to);
    QDir().mkpath(root + "orb");
    for (const QString& f : QDir(from).entryList(QDir::Files)) QFile::copy(from + f, to + f);
    organizer::resetSeiri();
    common::cards::resetCardsData();
    common::cards::resetCards();
    common::cards::resetCardForms();
    common::cards::cards().DataPath = root;
    organizer::SubRegisterProgramWindows();
    organizer::SubRegisterListWindows();
    organizer::SubConnectDataLayer();
    return true;
}

}  // namespace bench::orgseed
