/*
 * Reads the options, generates a match, starts the servers for it and prints where they are and
 * who plays. It then waits for standard input to close, which ends serve and takes the servers
 * down with it. Options that it cannot parse lead to the usage text and exit code 2, an exception
 * to its message and exit code 1.
 */
#include "standins/server/Servers.h"

#include <charconv>
#include <cstdio>
#include <exception>

namespace {

using namespace standin;

constexpr const char* USAGE =
    "usage: standin-servers [--seed N] [--extra-time] [--side home|away] [--korean] [--faces DIR]\n"
    "Prints the servers' address and the clubs, and serves until its standard input closes.\n";

struct Arguments {
    MatchOptions match = LEAGUE_MATCH;
    ServerOptions servers;
};

bool parseSeed(std::string_view text, unsigned& seed) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // The number has to fill the whole text: "12x" stops short of the end, and an empty text is an
    // error.
    return error == std::errc() && end == text.data() + text.size();
}

bool parseSide(std::string_view text, Side& side) {
    // Sets the home side for an unknown word too; the result tells the caller to refuse it.
    side = text == "away" ? Side::Away : Side::Home;
    return text == "home" || text == "away";
}

std::optional<Arguments> parseArguments(int count, char** words) {
    Arguments arguments;
    for (int i = 1; i < count; ++i) {
        const std::string_view option = words[i];
        // Moves the loop on to the next word, so a value is not read as an option afterwards.
        // After the last word it gives an empty text, which each option with a value refuses.
        const auto value = [&] { return std::string_view(++i < count ? words[i] : ""); };
        bool understood = true;
        if (option == "--extra-time")
            arguments.match.extraTime = true;
        else if (option == "--korean")
            arguments.match.koreanNames = true;
        else if (option == "--seed")
            understood = parseSeed(value(), arguments.match.seed);
        else if (option == "--side")
            understood = parseSide(value(), arguments.match.managedSide);
        else if (option == "--faces")
            understood = !(arguments.servers.facesFolder = value()).empty();
        else
            understood = false;
        if (!understood)
            return std::nullopt;
    }
    return arguments;
}

void announce(const char* side, const Squad& squad) {
    std::printf("%s=%s\n", side, squad.club.c_str());
    std::printf("%sColor=%06X\n", side, squad.color);
    std::printf("%sKeeperColor=%06X\n", side, squad.keeperColor);
}

void serve(const Arguments& arguments) {
    const Match match = generateMatch(arguments.match);
    const Servers servers(match, arguments.servers);
    std::printf("web=%s\n", servers.webAddress().c_str());
    announce("home", match.squads.home);
    announce("away", match.squads.away);
    std::printf("\n");
    // Output to a pipe is held in a buffer, and a program that waits for the address would not see
    // it while this one blocks below.
    std::fflush(stdout);
    // What is typed is thrown away; only the end of the input counts.
    while (std::getchar() != EOF) {
    }
}

} // namespace

int main(int count, char** words) {
    const std::optional<Arguments> arguments = parseArguments(count, words);
    if (!arguments) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    try {
        serve(*arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "standin-servers: %s\n", error.what());
        return 1;
    }
}
