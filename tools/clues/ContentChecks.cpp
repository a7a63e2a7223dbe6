/*
 * Builds the list of checks that the tool runs, as owned objects behind the ContentCheck
 * interface. The tool's main runs them one after another on a single CheckContext, where their
 * errors and pictures gather, and it draws nothing if the diagnostics are not empty.
 */
#include "tools/clues/ContentChecks.h"

#include "tools/clues/AirportClues.h"
#include "tools/clues/BoxToBoxClues.h"
#include "tools/clues/CityLightsClues.h"
#include "tools/clues/DocumentsClues.h"
#include "tools/clues/GalleryClues.h"
#include "tools/clues/MailClues.h"
#include "tools/clues/MusicFavourite.h"
#include "tools/clues/NotesClues.h"
#include "tools/clues/PhoneGhostContact.h"
#include "tools/clues/RecipeClues.h"
#include "tools/clues/RunnerNotes.h"
#include "tools/clues/WeatherClip.h"

namespace zv::clues {

std::vector<std::unique_ptr<ContentCheck>> allContentChecks() {
    // The order here is also the order in which pictures are added to the context and so reach the
    // writer.
    std::vector<std::unique_ptr<ContentCheck>> checks;
    checks.push_back(std::make_unique<GalleryClues>());
    checks.push_back(std::make_unique<BoxToBoxClues>());
    checks.push_back(std::make_unique<DocumentsClues>());
    checks.push_back(std::make_unique<AirportClues>());
    checks.push_back(std::make_unique<WeatherClip>());
    checks.push_back(std::make_unique<RunnerNotes>());
    checks.push_back(std::make_unique<MusicFavourite>());
    checks.push_back(std::make_unique<PhoneGhostContact>());
    checks.push_back(std::make_unique<CityLightsClues>());
    checks.push_back(std::make_unique<MailClues>());
    checks.push_back(std::make_unique<RecipeClues>());
    checks.push_back(std::make_unique<NotesClues>());
    return checks;
}

}  // namespace zv::clues
