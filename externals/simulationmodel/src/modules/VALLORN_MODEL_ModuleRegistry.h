/*	Creation and selection of the computation modules.

	The registry is the one place that knows every module class by its
	identifier string. It creates modules by identifier and decides which
	standard modules a simulation needs: the internal flux modules that follow
	from the enabled balance equations, the boundary flux modules that follow
	from each boundary condition and the source modules that follow from each
	field condition. All functions are static; the registry has no state.

	Identifiers are compared exactly (case-sensitive). Identifier sets are
	ordered sets; the registry only inserts into the set it is given.
*/
#ifndef VALLORN_MODEL_ModuleRegistryH
#define VALLORN_MODEL_ModuleRegistryH

#include <set>
#include <string>

namespace VALLORN {
	class BoundaryCond;
	class FieldCond;
}

namespace VALLORN_MODEL {

class AbstractModuleBE;
class AbstractModuleFlux;
class AbstractModuleSource;

/*! Module factory and standard module selection (see file comment). */
class ModuleRegistry {
public:
	/*! New balance-equation module of the identifier, owned by the caller. Throws KOR::Exception
		("[ModuleRegistry::createModuleBE]") for an unknown identifier or a mismatching module identifier.
	*/
	static AbstractModuleBE * createModuleBE(const std::string & identifier);
	/*! New flux module (internal or boundary) of the identifier, owned by the caller. Throws
		KOR::Exception ("[ModuleRegistry::createModuleFlux]").
	*/
	static AbstractModuleFlux * createModuleFlux(const std::string & identifier);
	/*! New source module of the identifier, owned by the caller. Throws KOR::Exception
		("[ModuleRegistry::createModuleSource]").
	*/
	static AbstractModuleSource * createModuleSource(const std::string & identifier);

	/*! True exactly for the anisotropic balance-equation identifiers. */
	static bool isAnisotropicModule(const std::string & beIdentifier);
	/*! True exactly for the balance-equation identifiers that contain the air balance. */
	static bool includesAirBalance(const std::string & beIdentifier);

	/*! Inserts the identifiers of the standard internal flux modules of the enabled balance-equation bits. */
	static void standardFluxModuleIdentifiers(unsigned int enabledBits, bool anisotropic, std::set<std::string> & ids);
	/*! Inserts the identifiers of the boundary flux modules the boundary condition needs, or warns when
		its balance equation is not enabled. Throws KOR::Exception for an unsupported condition type.
	*/
	static void retrieveBoundaryFluxModuleIdentifier(const VALLORN::BoundaryCond & bc, unsigned int enabledBits,
													 bool anisotropic, std::set<std::string> & ids);
	/*! Inserts the identifiers of the source modules the field condition needs, or warns when its
		balance equations are not enabled. Throws KOR::Exception for an unsupported condition type.
	*/
	static void retrieveSourceModuleIdentifier(const VALLORN::FieldCond & fc, unsigned int enabledBits,
											   std::set<std::string> & ids);
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ModuleRegistryH
