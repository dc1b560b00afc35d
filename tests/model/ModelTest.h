#pragma once

#include "model/MatchCounters.h"
#include "model/MatchFlags.h"
#include "model/MatchReset.h"
#include "model/MatchSettings.h"
#include "model/Squads.h"
#include "model/TicList.h"
#include "standins/server/Wire.h"
#include "support/Seams.h"

#include <gmock/gmock.h>
#include <rapidjson/pointer.h>
#include <rapidjson/writer.h>

/// A league match that starts now, of which nothing has been read yet.
class ModelTest : public testing::Test,
                  public Seams,
                  public MatchSettings,
                  public MatchFlags,
                  public MatchCounters,
                  public Squads,
                  public TicList {
protected:
    ModelTest() {
        leagueType = league::LEAGUE;
        isReplay = false;
        s_var = 1;
        startTime = clock.nowMs();
        startAfresh();
    }

    void startAfresh() {
        resetMatchState();
        host.forget();
    }

    std::vector<std::string> errors() const { return host.noted(&HostNotes::errors); }

    standin::Match match = standin::generateMatch();
};

/// The JSON text with any text in place of what a JSON pointer names, or without that when the text is empty.
inline std::string edited(const std::string& json, const std::string& pointer, const std::string& text) {
    rapidjson::Document document;
    document.Parse(json.c_str());
    const rapidjson::Pointer place(pointer.c_str());
    if (text.empty())
        place.Erase(document);
    else
        place.Set(document, "@");

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    std::string result = buffer.GetString();
    return text.empty() ? result : result.replace(result.find("\"@\""), 3, text);
}

inline const std::string DEEPLY_NESTED = std::string(1'000'000, '[') + std::string(1'000'000, ']');
