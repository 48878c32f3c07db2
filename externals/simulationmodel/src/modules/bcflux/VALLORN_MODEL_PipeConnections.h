/*	Pipe chains: the check and the order of the pipe interfaces.

	A pipe interface (one whose model data are pipe model data) may name the
	interface whose pipe feeds it; following these names gives the pipe chains.
	Before the discretisation links sides to interfaces, the model checks every
	chain and orders the interface list so that every pipe comes after the pipe
	that feeds it: one evaluation then passes the fluid through a chain from its
	first pipe to its last.
*/
#ifndef VALLORN_MODEL_PipeConnectionsH
#define VALLORN_MODEL_PipeConnectionsH

#include <vector>

#include <VALLORN_Interface.h>

namespace VALLORN_MODEL {

/*! Checks the pipe connections of the interfaces and sorts the list into flow order when needed
	(interfaces in no chain keep their relative order behind the chains). Each interface keeps its
	own model data. Messages with the caller's function id (progress, level 1).
	Throws KOR::Exception with funcId:
	- "Interface '%1' has pipe connection to itself.";
	- "Interface pipe connection '%1' is not a valid connection." for a name that is no pipe interface;
	- "Interface pipe connection '%1' is connected twice." when two pipes are fed by the same pipe;
	- "Interface pipe connection loop detected. The pipe of interface '%1' is fed by its own chain."
	  for a pipe whose chain returns to a pipe already passed (a cycle, also beside valid chains).
*/
void orderPipeInterfaces(std::vector<VALLORN::Interface> & interfaces, const char * funcId);

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_PipeConnectionsH
