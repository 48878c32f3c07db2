/*	Small projects built in code for the project check tests, a context whose paths and
	databases the test sets, and material files written into a temporary directory.
*/
#ifndef VlrProjectCheckTestSupportH
#define VlrProjectCheckTestSupportH

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QStringList>

#include <MM_KeywordList.h>
#include <MM_Material.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "VlrProjectCheck.h"

using VallornTest::TempDir;

/*! Paths are taken as they are, "${Dir}/" is replaced by the test directory; the databases
	are the test's lists.
*/
class FakeCheckContext : public VlrProjectCheckContext {
public:
	KOR::Path resolvePath(const KOR::Path & path) const override {
		if (m_resolveFault)
			m_resolveFault();
		std::string p = path.str();
		const std::string key = "${Dir}";
		if (p.rfind(key, 0) == 0)
			p = m_dir + p.substr(key.size());
		return KOR::Path(p);
	}
	QString materialDatabaseDirectory(int database) const override {
		return database == 0 ? m_builtInDir : m_userDir;
	}
	bool findDatabaseMaterial(int id, VlrDatabaseMaterial & material) const override {
		for (const auto * db : { &m_builtIn, &m_user }) {
			const auto it = db->find(id);
			if (it != db->end()) {
				material = it->second;
				return true;
			}
		}
		return false;
	}

	std::string							m_dir;
	QString								m_builtInDir, m_userDir;
	std::map<int, VlrDatabaseMaterial>	m_builtIn, m_user;
	std::function<void()>				m_resolveFault;
};

/*! A grid of nx x ny x 1 cells of the given widths (m) with one material reference "Brick"
	and the project's balance equation "BEHeatMoisture".
*/
inline VALLORN::Project gridProject(const std::vector<double> & dx, const std::vector<double> & dy) {
	VALLORN::Project p;
	p.init.balanceEquationModule = "BEHeatMoisture";
	p.discretization.m_xSteps.m_values = dx;
	p.discretization.m_ySteps.m_values = dy;
	p.discretization.m_zSteps.m_values = { 1 };
	VALLORN::MaterialReference m;
	m.m_name = "Brick";
	m.m_filePath = KOR::Path("${Dir}/Brick_1.m6");
	p.materials.m_materialReferences.push_back(m);
	return p;
}

inline VALLORN::Assignment assignment(VALLORN::Assignment::type_t type, const std::string & reference,
									  VALLORN::Assignment::location_t location, unsigned int x1, unsigned int y1,
									  unsigned int x2, unsigned int y2)
{
	VALLORN::Assignment a(type);
	a.m_reference = reference;
	a.m_location = location;
	a.m_range.set(x1, y1, 0, x2, y2, 0);
	return a;
}

/*! The rule codes of the findings' messages, in order, "code@object" when withObject. */
inline QStringList codes(const VlrProjectCheckFindings & findings, bool withObject = false) {
	QStringList list;
	for (const VlrProjectCheckFinding & f : findings)
		for (const VlrProjectCheckMessage & m : f.messages)
			list << (withObject ? m.code + "@" + f.objectName : m.code);
	return list;
}

/*! Sets a parameter under its keyword. */
inline void setPara(KOR::Parameter & p, const char * category, int index, double value, const char * unit) {
	p.set(VALLORN::KeywordList::Keyword(category, index), value, unit);
}

/*! A plausible brick material, written as name_id.m6 into the directory; the modifier
	changes it first.
*/
inline std::string writeMaterial(const TempDir & dir, const std::string & name, int id,
								 const std::function<void(MM::Material &)> & modify = {})
{
	MM::Material m;
	m.m_identification.m_name.setString(name, "en");
	auto storage = [&m](int i, double v, const char * u) {
		m.m_paraStorage[i].set(MM::KeywordList::Keyword("Material::ParaStorage", i), v, u);
	};
	auto transport = [&m](int i, double v, const char * u) {
		m.m_paraTransport[i].set(MM::KeywordList::Keyword("Material::ParaTransport", i), v, u);
	};
	storage(MM::Material::MP_RHO, 1800, "kg/m3");
	storage(MM::Material::MP_CE, 850, "J/kgK");
	storage(MM::Material::MP_THETA_POR, 0.35, "m3/m3");
	storage(MM::Material::MP_THETA_EFF, 0.3, "m3/m3");
	transport(MM::Material::MP_LAMBDA, 0.6, "W/mK");
	transport(MM::Material::MP_MEW, 10, "-");
	transport(MM::Material::MP_KLEFF, 1e-8, "s");
	if (modify)
		modify(m);
	const std::string file = dir.path(name + "_" + std::to_string(id) + ".m6");
	m.writeFile(KOR::Path(file));
	return file;
}

#endif // VlrProjectCheckTestSupportH
