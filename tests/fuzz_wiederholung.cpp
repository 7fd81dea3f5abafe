// Replays the inputs kept in tests/fuzz_korpus through the fuzz target, in the
// ordinary builds too: each once hung or broke the drawing and must now pass quickly.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <time.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

// The processor time this process has used: what an input costs, whatever else the machine
// runs meanwhile (the wall clock, under the sanitizers beside other builds, took 11.7 s once).
std::chrono::nanoseconds rechenzeit() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

TEST(Fuzzfunde, LaufenDurch) {
    int anzahl = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(KWIEK_FUZZ_KORPUS)) {
        std::ifstream f(eintrag.path(), std::ios::binary);
        const std::vector<std::uint8_t> daten{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        const auto t0 = rechenzeit();
        EXPECT_EQ(LLVMFuzzerTestOneInput(daten.data(), daten.size()), 0) << eintrag.path();
        EXPECT_LT(rechenzeit() - t0, std::chrono::seconds(10)) << eintrag.path();
        ++anzahl;
    }
    EXPECT_GE(anzahl, 2);
}

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
