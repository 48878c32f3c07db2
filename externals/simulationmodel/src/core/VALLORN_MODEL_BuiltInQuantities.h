/*	Simulation model: the built-in quantity definitions, for the programs that must know the
	same quantities as the solver (the graphical program compiles them into its resources).
*/
#ifndef VALLORN_MODEL_BuiltInQuantitiesH
#define VALLORN_MODEL_BuiltInQuantitiesH

namespace VALLORN_MODEL {

/*! Every quantity a computation module can produce, in the quantity list format of
	KOR::QuantityManager (tab-separated fields, one definition per line).
*/
const char * builtInQuantityDefinitions();

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_BuiltInQuantitiesH
