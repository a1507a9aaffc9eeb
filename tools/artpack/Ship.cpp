/*
 * Copies a development pack into an emptied shipping directory, rewriting PNGs smaller where that
 * loses no pixel and leaving out the contact sheet and the images that atlas pages already carry.
 * The index and the top-level .plist texts decide what is left out, so they are read before the
 * target is cleared and the file list is built. Worker threads then take files from that finished
 * list through one atomic counter and add to a shared report under a mutex. A file that fails is
 * named in the report while the others still go through.
 */
#include "tools/artpack/Ship.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "tools/artpack/kit/Png.h"

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr const char* kContactSheet = "contact-sheet.png";
constexpr const char* kIndex = "pack-index.txt";

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Images a page holds and no place leaves a file of its own. A particle
// file may name its image, which is then kept whatever the index says.
std::set<std::string> onPagesOnly(const std::string& index, const std::vector<std::string>& particleTexts) {
    // One place off a page is enough to keep the file: a name listed on a page, then with "-",
    // then on a page again ends as false.
    std::map<std::string, bool> onPage;  // name: every place is on a page
    std::istringstream lines(index);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string kind, name, page;
        if (!std::getline(fields, kind, '\t') || kind != "image") continue;
        if (!std::getline(fields, name, '\t') || !std::getline(fields, page, '\t')) continue;
        auto [it, added] = onPage.emplace(name, page != "-");
        if (!added) it->second = it->second && page != "-";
    }
    std::set<std::string> out;
    for (const auto& [name, paged] : onPage) {
        bool named = false;
        // A plain substring match, so a text naming a longer file that contains this name keeps it
        // too, which costs a spare file and not a missing one.
        for (const std::string& t : particleTexts) named = named || t.find(name) != std::string::npos;
        if (paged && !named) out.insert(name);
    }
    return out;
}

// A picture written again at the smallest the encoder makes, if its pixels
// read back the same and it is smaller; else the file as it was.
bool shipFile(const fs::path& from, const fs::path& to, std::string& why) {
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    if (from.extension() == ".png") {
        Pixels px, back;
        // The trial is written straight to the target. If a step fails or nothing is saved, the
        // copy below overwrites it.
        if (readPng(from.string(), px) && writePng(to.string(), px, true) && readPng(to.string(), back) &&
            back.rgba == px.rgba && fs::file_size(to, ec) < fs::file_size(from, ec) && !ec) {
            return true;
        }
    }
    if (fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec)) return true;
    why = ec.message();
    return false;
}

}  // namespace

ShipReport shipPack(const std::string& devDir, const std::string& shipDir) {
    ShipReport report;
    const fs::path from(devDir), to(shipDir);
    std::error_code ec;
    if (!fs::exists(from / kIndex, ec)) {
        report.failed.push_back(devDir + ": no " + kIndex);
        return report;
    }
    std::vector<std::string> particleTexts;
    for (const fs::directory_entry& e : fs::directory_iterator(from, ec))
        if (e.path().extension() == ".plist") particleTexts.push_back(readText(e.path()));
    const std::set<std::string> leftOut = onPagesOnly(readText(from / kIndex), particleTexts);

    // The check for an index has already returned by now, so a wrong devDir leaves an earlier
    // shipped pack in place.
    fs::remove_all(to, ec);
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(from, ec), end; it != end && !ec; it.increment(ec)) {
        const std::string name = fs::relative(it->path(), from).generic_string();
        if (it->is_directory()) continue;
        if (name == kContactSheet || name[0] == '.' || leftOut.count(name) > 0) {
            ++report.left;
            continue;
        }
        files.push_back(it->path());
    }
    // The pages are large and zlib's smallest is slow: one file a worker.
    std::atomic<size_t> next{0};
    std::mutex lock;
    auto work = [&] {
        // The atomic step gives an index to one worker, and the list no longer changes, so it is
        // read without the lock.
        for (size_t i = next++; i < files.size(); i = next++) {
            const fs::path target = to / fs::relative(files[i], from);
            std::string why;
            const bool ok = shipFile(files[i], target, why);
            std::error_code sizeError;
            const auto bytes = ok ? static_cast<long long>(fs::file_size(target, sizeError)) : 0;
            // Taken after the slow encoding, so workers wait on one another just for the counters.
            const std::lock_guard<std::mutex> hold(lock);
            if (!ok) report.failed.push_back(files[i].filename().string() + ": " + why);
            report.files += ok ? 1 : 0;
            report.bytes += bytes;
        }
    };
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& t : workers) t = std::thread(work);
    for (std::thread& t : workers) t.join();
    // ec still holds the result of the directory walk; an error there ended the list early.
    if (ec) report.failed.push_back(devDir + ": " + ec.message());
    return report;
}

}  // namespace art
