/*	The output quantities a project offers, from a temporary model of the project. */
#include "VALLORN_MODEL_ModelImpl.h"

#include <memory>

namespace VALLORN_MODEL {

namespace {

/*! Makes a model and the modules' model current again on destruction. */
class CurrentModelGuard {
public:
	CurrentModelGuard() : m_model(currentModel), m_moduleModel(ModuleModelInterface::current()) {}
	~CurrentModelGuard() {
		currentModel = m_model;
		ModuleModelInterface::setCurrent(m_moduleModel);
	}
	CurrentModelGuard(const CurrentModelGuard &) = delete;
	CurrentModelGuard & operator=(const CurrentModelGuard &) = delete;
private:
	ModelImpl *				m_model;
	ModuleModelInterface *	m_moduleModel;
};

} // namespace


std::set<std::string> ModelImpl::availableOutputQuantities(const VALLORN::Project & project) {
	// declared before the guard: the temporary model is destroyed after the guard has made
	// the former model current again, so no destroyed model is ever current
	std::unique_ptr<ModelImpl> model;
	CurrentModelGuard guard;
	model.reset(new ModelImpl);
	model->project = project;
	model->loadBuiltInQuantities();
	model->addBoundaryFluxQuantities();

	// the salt balance's quantities follow the species of the salt database
	model->setupSaltModel();
	model->setupEquations();
	model->setupModules();
	model->setupQuantities();

	std::set<std::string> names;
	for (const QuantityDescription & d : model->quantityRegistry)
		names.insert(d.name);
	for (unsigned int id : model->balanceEquationIds) {
		names.insert(summationFluxDescription(id, KOR::Quantity::QT_FLUX).m_name);
		names.insert(summationFluxDescription(id, KOR::Quantity::QT_BCFLUX).m_name);
	}
	return names;
}

} // namespace VALLORN_MODEL
