#pragma once

#include <random>
#include <vector>

namespace standin {

template <typename T>
struct Weighted {
    double weight;
    T value;
};

/// Seeded draws that come out the same with every compiler, provided no call takes two of them as its arguments.
class Dice {
public:
    /// Each purpose draws from a stream of its own, so that renaming the players does not change the match.
    enum class Stream : unsigned { Squads, Names, Play, Dugout };

    Dice(unsigned seed, Stream stream) {
        std::seed_seq sequence{seed, static_cast<unsigned>(stream)};
        _engine.seed(sequence);
    }

    /// From `low` to `high`, both included.
    int between(int low, int high) { return low + static_cast<int>(fraction() * (high - low + 1)); }
    bool chance(double probability) { return fraction() < probability; }
    int sign() { return chance(0.5) ? 1 : -1; }

    const auto& anyOf(const auto& list) { return list[between(0, static_cast<int>(std::size(list)) - 1)]; }

    /// Removes one item from the list and returns it.
    template <typename T>
    T take(std::vector<T>& list) {
        std::swap(list[between(0, static_cast<int>(list.size()) - 1)], list.back());
        T item = list.back();
        list.pop_back();
        return item;
    }

    /// One of the choices, as often as its share of the total weight.
    template <typename T>
    T choose(const std::vector<Weighted<T>>& choices) {
        double total = 0;
        for (const auto& choice : choices)
            total += choice.weight;
        double left = fraction() * total;
        for (const auto& choice : choices) {
            left -= choice.weight;
            if (left < 0)
                return choice.value;
        }
        return choices.front().value;
    }

private:
    double fraction() { return static_cast<double>(_engine()) / 0x1p32; }

    std::mt19937 _engine;
};

} // namespace standin
