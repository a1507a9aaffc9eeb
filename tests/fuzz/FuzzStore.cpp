// Any bytes as the store file: opened (kept, or set aside when damaged),
// read, written and closed; a value set is read back whatever the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/store/KeyStore.h"

namespace {
std::string dir;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    dir = (std::filesystem::temp_directory_path() / ("tarvelle-fuzz-store-" + std::to_string(::getpid()))).string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    const std::string file = dir + "/tarvelle.sqlite";
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    {
        eng::KeyStore store;
        store.open(file);
        for (const eng::KeyStore::Entry& e : store.entries()) (void)store.getString(e.key);
        (void)store.getInt("isFirstLoad");
        store.setBool("GajraView_1", false);
        if (store.getBool("GajraView_1", true)) std::abort();
    }
    std::filesystem::remove_all(dir, ec);
    return 0;
}
