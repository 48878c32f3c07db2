/*	What the project check needs of the program, and the reads one check run shares.

	The rules read no singleton: they receive a context that resolves path placeholders and
	looks up materials of the two material databases (the program's context is made from the
	project handler and the settings; tests give a fake one). The expensive reads of a run -
	each material file, the climate data container and the throw-away simulation model - are
	made at most once per run by VlrProjectCheckReads; a read that failed throws the same
	exception again at every later request, so that each rule sees what it would have seen
	reading the file itself.
*/
#ifndef VlrProjectCheckContextH
#define VlrProjectCheckContextH

#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <QString>

#include <KOR_Path.h>

namespace MM {
class Material;
}
namespace ZELM {
class ClimateDataLoader;
}
namespace VALLORN {
class Project;
}

/*! A material of a database as the replacement chain needs it. */
struct VlrDatabaseMaterial {
	/*! 0 current, > 0 replaced by the material with this ID, < 0 removed without replacement. */
	int			replacementState = 0;
	/*! English name (language-independent text as fallback). */
	QString		englishName;
	/*! File of the database entry. */
	std::string	filePath;
};

/*! The program services of the project check. */
class VlrProjectCheckContext {
public:
	virtual ~VlrProjectCheckContext() = default;
	/*! The path with its placeholders resolved (project placeholders, program directories,
		"Project Directory").
	*/
	virtual KOR::Path resolvePath(const KOR::Path & path) const = 0;
	/*! Directory of the built-in (0, "Material Database") or user (1, "User Material Database")
		material database; empty when unset.
	*/
	virtual QString materialDatabaseDirectory(int database) const = 0;
	/*! The first material with this ID in the built-in database, else in the user database;
		false when neither holds one.
	*/
	virtual bool findDatabaseMaterial(int id, VlrDatabaseMaterial & material) const = 0;
};

/*! The shared reads of one check run. */
class VlrProjectCheckReads {
public:
	explicit VlrProjectCheckReads(const VlrProjectCheckContext & context);
	~VlrProjectCheckReads();

	const VlrProjectCheckContext & context() const { return m_context; }
	KOR::Path resolvePath(const KOR::Path & path) const { return m_context.resolvePath(path); }

	/*! The material file at a resolved path (MM::Material::read). */
	const MM::Material & material(const KOR::Path & resolvedPath);
	/*! The climate data container at a resolved path (ZELM::ClimateDataLoader::readClimateData). */
	const ZELM::ClimateDataLoader & climateContainer(const KOR::Path & resolvedPath);
	/*! The output quantities a simulation model of the project offers
		(VALLORN_MODEL::ModelImpl::availableOutputQuantities); the project must be the same
		in every call of one run.
	*/
	const std::set<std::string> & availableOutputQuantities(const VALLORN::Project & project);

private:
	template <typename T>
	struct Read {
		std::shared_ptr<T>	value;
		std::exception_ptr	failure;
	};

	const VlrProjectCheckContext &						m_context;
	std::map<std::string, Read<MM::Material>>			m_materials;
	std::map<std::string, Read<ZELM::ClimateDataLoader>>	m_containers;
	bool												m_modelDone = false;
	Read<std::set<std::string>>							m_quantities;
};

#endif // VlrProjectCheckContextH
