#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace kelvane::test {

// Runs work in a forked child and gives back the text it returned, so that the child may change
// what the test process must keep: its user, its mounts. A child that ends any other way gives a
// text that says so. The child never returns into the test.
std::string inChildProcess(const std::function<std::string()>& work);

// The steps below are for a child only. Each gives an empty text when done, otherwise why it
// cannot be done here.

// A small disk of its own (tmpfs with the mount options given) on folder, seen by this process
// alone. Works for the superuser and, where the system allows user namespaces, for anyone.
std::string mountOwnDisk(const std::string& folder, const char* options);
std::string remountReadOnly(const std::string& folder);
// Fills the disk with one file at path until no byte fits; whether it did.
bool fillUp(const std::string& path);

// File permissions apply from now on: the superuser passes them all, so it hands everything under
// folder to an ordinary user and acts as that user. Anyone else is an ordinary user already.
std::string actAsOrdinaryUser(const std::string& folder);
// Who a child acts as: a user, its group and the other groups it belongs to.
struct Identity {
    uid_t user;
    gid_t group;
    std::vector<gid_t> otherGroups;
};

// The superuser acts as identity from now on, until actAsSuperuserAgain.
std::string actAs(const Identity& identity);
// Lets every user through the folders above folder (their search permission).
std::string letEveryoneThrough(const std::string& folder);

// The superuser again, to look at every file as it is.
void actAsSuperuserAgain();

}  // namespace kelvane::test
