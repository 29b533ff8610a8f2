#pragma once
// A loopback port for a server the test does not start itself (a child process, an address
// where nothing may answer). The port is leased to this test process until it ends: every
// test takes ports through here, so two tests running side by side never get the same one.
#include <QtGlobal>

namespace kest::test {

quint16 freePort();

} // namespace kest::test
