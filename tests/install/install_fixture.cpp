/*
 * Creates and clears temporary directories, reads and writes whole files, runs shell commands and
 * checks menu files for the installer tests. MenuFileComplaints builds on RunShell and so sees
 * both the exit code and the text of the validator. Files are opened in binary mode, so contents
 * compare byte for byte.
 */
#include "install_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>

TTempDir::TTempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "orthex-install-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "no temporary directory";
    }
    // mkdtemp has replaced the XXXXXX in place, so pattern now holds the real name.
    path_ = pattern;
}

TTempDir::~TTempDir() {
    std::error_code ec;
    // Missing owner rights on the directory would keep its entries from being removed. Errors go
    // to ec, since a destructor must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string ReadFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string, without a failure of its own.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int RunShell(const std::string& command, std::string* output) {
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return -1;
    }
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, n);
    }
    const int status = pclose(pipe);
    if (output != nullptr) {
        *output = text;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string MenuFileComplaints(const std::string& folder) {
    std::string complaints;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".desktop" && extension != ".directory") {
            continue;
        }
        ++files;
        std::string said;
        const int rc = RunShell("desktop-file-validate '" + entry.path().string() + "'", &said);
        // Exit code 0 is not enough: a hint printed on the way counts as a complaint too.
        if (rc != 0 || !said.empty()) {
            complaints += entry.path().string() + " (" + std::to_string(rc) + "): " + said;
        }
    }
    // Finding no menu file is itself a complaint, so a test cannot pass because nothing was
    // written.
    return files == 0 ? "no menu files below " + folder : complaints;
}

void SetLocalTime(const std::string& path, int year, int month, int day, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    // -1 lets mktime work out whether summer time applies on that date.
    tm.tm_isdst = -1;
    const timespec t{std::mktime(&tm), 0};
    const timespec times[2] = {t, t};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}
