#include "VlrProjectCheckContext.h"

#include <KOR_Exception.h>

#include <MM_Material.h>
#include <VALLORN_MODEL_ModelImpl.h>
#include <VALLORN_Project.h>
#include <ZELM_ClimateDataLoader.h>

VlrProjectCheckReads::VlrProjectCheckReads(const VlrProjectCheckContext & context) :
	m_context(context)
{
}


VlrProjectCheckReads::~VlrProjectCheckReads() = default;


namespace {

template <typename T, typename ReadFunc>
const T & readOnce(std::shared_ptr<T> & value, std::exception_ptr & failure, bool & done, ReadFunc read) {
	if (!done) {
		done = true;
		try {
			value = read();
		}
		catch (...) {
			failure = std::current_exception();
		}
	}
	if (failure)
		std::rethrow_exception(failure);
	return *value;
}

} // namespace


const MM::Material & VlrProjectCheckReads::material(const KOR::Path & resolvedPath) {
	bool done = m_materials.count(resolvedPath.str()) != 0;
	Read<MM::Material> & r = m_materials[resolvedPath.str()];
	return readOnce(r.value, r.failure, done, [&resolvedPath]() {
		auto m = std::make_shared<MM::Material>();
		m->read(resolvedPath);
		return m;
	});
}


const ZELM::ClimateDataLoader & VlrProjectCheckReads::climateContainer(const KOR::Path & resolvedPath) {
	bool done = m_containers.count(resolvedPath.str()) != 0;
	Read<ZELM::ClimateDataLoader> & r = m_containers[resolvedPath.str()];
	return readOnce(r.value, r.failure, done, [&resolvedPath]() {
		auto loader = std::make_shared<ZELM::ClimateDataLoader>();
		loader->readClimateData(resolvedPath, false);
		return loader;
	});
}


const std::set<std::string> & VlrProjectCheckReads::availableOutputQuantities(const VALLORN::Project & project) {
	return readOnce(m_quantities.value, m_quantities.failure, m_modelDone, [this, &project]() {
		// the model reads its files (salt and pollutant databases) through the project's
		// placeholders; the editor's project holds only its own, so the model gets them all
		// as the program resolves them, "Project Directory" included
		VALLORN::Project resolved = project;
		std::set<std::string> names = project.collectUsedPlaceholders();
		names.insert("Project Directory");
		names.insert("Install Directory");
		for (const std::string & name : names) {
			const KOR::Path placeholder("${" + name + "}");
			try {
				const KOR::Path path = m_context.resolvePath(placeholder);
				if (path.str() != placeholder.str())		// an unknown one stays as it is
					resolved.placeholders[name] = path;
			}
			catch (KOR::Exception &) {
				// the program's resolver refuses an unset directory ("Install Directory"
				// outside an installation): the model then fails only when it needs it
			}
		}
		return std::make_shared<std::set<std::string>>(VALLORN_MODEL::ModelImpl::availableOutputQuantities(resolved));
	});
}
