/*	Version and title of the solver programs (console and graphical). */
#ifndef VALLORN_VersionH
#define VALLORN_VersionH

namespace VALLORN {

/*! Version text of both solver programs. */
const char * const SOLVER_VERSION = "6.1.8";

/*! Title: title line, credit and contact lines, blank line. */
const char * const SOLVER_BANNER =
	"VALLORN 6 Solver - Parallel Version\n"
	"Simulation of coupled heat, air, moisture, salt and pollutant transport\n"
	"in porous building constructions.\n"
	"Developed and maintained by the Vallorn development team.\n"
	"Questions and error reports: see the documentation that came with this program.\n"
	"\n";

} // namespace VALLORN

#endif // VALLORN_VersionH
