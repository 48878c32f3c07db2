/*	Process-wide settings made at the top of every program's main(). */
#include "KOR_ProcessSetup.h"

#include <csignal>

namespace KOR {

void ignoreFileSizeLimitSignal() {
#ifdef SIGXFSZ
	std::signal(SIGXFSZ, SIG_IGN);
#endif
}


void ignoreBrokenPipeSignal() {
	std::signal(SIGPIPE, SIG_IGN);
}

} // namespace KOR
