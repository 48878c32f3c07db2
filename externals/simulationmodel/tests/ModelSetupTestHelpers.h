/*	Helpers of the model set-up tests: a model on a project read from the test data
	directory or from project text written into a temporary directory.

	The projects refer to their material files through the placeholder
	"${Material Database}", which points to the "materials" folder beside the test
	data; written projects get the same placeholder.
*/
#ifndef ModelSetupTestHelpersH
#define ModelSetupTestHelpersH

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <VallornTestData.h>
#include <VallornTestSupport.h>

#include <VALLORN_MODEL_ModelImpl.h>

namespace ModelSetupTest {

/*! Directory of the test data (project and material files). */
inline std::string dataDir() {
	return VallornTest::testDataDir();
}

/*! Balance equations of the tests: heat and moisture. */
const unsigned int HEAT_MOISTURE = VALLORN_MODEL::ModelImpl::BE_HEAT | VALLORN_MODEL::ModelImpl::BE_MOISTURE;

/*! A model whose project is read from a file, with its run directories in a temporary
	directory and the balance equations set as the balance-equation set-up would set them.
*/
class TestModel {
public:
	/*! Reads the project; a relative name is taken from the test data directory. */
	explicit TestModel(const std::string & projectFile, unsigned int balanceEquations = HEAT_MOISTURE,
					   unsigned int equationCount = 2)
	{
		m_model.reset(new VALLORN_MODEL::ModelImpl);
		m_model->directories.create(KOR::Path(m_tmp.m_path.string()), "run");
		m_model->project.placeholders["Project Directory"] = KOR::Path(dataDir());
		m_model->project.placeholders["Material Database"] = KOR::Path(dataDir() + "/materials");
		const std::string fname = (!projectFile.empty() && projectFile[0] == '/') ? projectFile
																				   : dataDir() + "/" + projectFile;
		m_model->project.readXML(fname, false);
		m_model->balanceEquationFlags = balanceEquations;
		m_model->balanceEquationCount = equationCount;
	}

	/*! The set-up steps up to the discretisation that need no later parts of the model. */
	void setupAll() {
		m_model->setupDefinitions();
		m_model->setupMaterials();
		m_model->setupDiscretization();
	}

	VALLORN_MODEL::ModelImpl & operator*() { return *m_model; }
	VALLORN_MODEL::ModelImpl * operator->() { return m_model.get(); }

	/*! The temporary directory holding the run directory "run". */
	VallornTest::TempDir					m_tmp;
	std::unique_ptr<VALLORN_MODEL::ModelImpl>	m_model;
};


/*! Writes a project file with the given discretisation and the XML of the sections
	Materials, Conditions and Assignments (and optionally an Init section) into dir and
	returns its path.
*/
inline std::string writeProject(const VallornTest::TempDir & dir, const std::string & name,
								const std::string & xSteps, const std::string & ySteps, const std::string & zSteps,
								const std::string & materials, const std::string & conditions,
								const std::string & assignments, const std::string & init = std::string())
{
	std::string text =
		"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		"<VallornProject fileVersion=\"6.1.0\">\n";
	if (!init.empty())
		text += "<Init>" + init + "</Init>\n";
	text +=
		"<Materials>" + materials + "</Materials>\n"
		"<Discretization>\n"
		"<XSteps unit=\"m\">" + xSteps + "</XSteps>\n"
		"<YSteps unit=\"m\">" + ySteps + "</YSteps>\n"
		"<ZSteps unit=\"m\">" + zSteps + "</ZSteps>\n"
		"</Discretization>\n"
		"<Conditions>" + conditions + "</Conditions>\n"
		"<Assignments>" + assignments + "</Assignments>\n"
		"</VallornProject>\n";
	return dir.writeFile(name, text);
}

/*! XML of a material reference to a file of the test material folder. */
inline std::string materialRef(const std::string & name, const std::string & file) {
	return "<MaterialReference name=\"" + name + "\">${Material Database}/" + file + "</MaterialReference>";
}

/*! XML of an assignment; range in the project-file form ("x1 y1 x2 y2"). */
inline std::string assignment(const std::string & type, const std::string & location, const std::string & reference,
							  const std::string & range, const std::string & extra = std::string())
{
	return "<Assignment type=\"" + type + "\" location=\"" + location + "\"><Reference>" + reference +
		   "</Reference><Range>" + range + "</Range>" + extra + "</Assignment>";
}

/*! XML of a detailed interface without boundary conditions. */
inline std::string detailedInterface(const std::string & name) {
	return "<Interface name=\"" + name + "\" type=\"Detailed\"/>";
}

} // namespace ModelSetupTest

#endif // ModelSetupTestHelpersH
