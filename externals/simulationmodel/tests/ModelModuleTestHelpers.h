/*	Helpers of the module, quantity and storage set-up tests: a model on the
	one-dimensional test wall with a chosen balance-equation module and the
	model's quantity definitions loaded as init() loads them.
*/
#ifndef ModelModuleTestHelpersH
#define ModelModuleTestHelpersH

#include <string>
#include <vector>

#include "ModelSetupTestHelpers.h"

namespace ModelSetupTest {

/*! Test wall (three elements in x) with the balance-equation module beModule. The balance
	equation members are left to setupEquations(). The quantity manager holds the built-in
	definitions and a BCFLUX copy of every FLUX definition.
*/
class ModuleSetupModel : public TestModel {
public:
	explicit ModuleSetupModel(const std::string & beModule) : TestModel("Wall1D.v6p", 0, 0) {
		m_model->project.init.balanceEquationModule = beModule;
		// moisture balances need the reference temperature of the isothermal calculation
		m_model->project.init.para[VALLORN::Init::P_IsothermalTRef].set("IsothermalTRef", 293.15);
		m_model->loadBuiltInQuantities();
		m_model->addBoundaryFluxQuantities();
	}

	/*! Balance equation and module selection. */
	void setupModules() {
		m_model->setupEquations();
		m_model->setupModules();
	}

	/*! Everything up to the storage arrays, in the order of the model's set-up sequence. */
	void setupUpToStorage() {
		setupModules();
		m_model->setupQuantities();
		setupAll();
		m_model->setupDataStorage();
	}
};

/*! Names of a slot list, in slot order. */
inline std::vector<std::string> slotNames(const std::vector<VALLORN_MODEL::QuantityDescription> & list) {
	std::vector<std::string> names;
	for (const VALLORN_MODEL::QuantityDescription & d : list)
		names.push_back(d.name);
	return names;
}

} // namespace ModelSetupTest

#endif // ModelModuleTestHelpersH
