/*	Importer of MURV project files (program versions 2.3 to 2.4, schema "MurvProject" 2.0;
	"ZindralProject" 1.0 files are read alike): the layers of the construction become a
	one-dimensional wall for the new-project wizard, each layer's material mapped to the
	database material of the same ID.
*/
#ifndef VlrMurvProjectImporterH
#define VlrMurvProjectImporterH

#include <cstdint>
#include <vector>

#include <QString>

#include "VlrProjectImporters.h"

class QXmlStreamReader;
class VlrMaterialIdMapper;

/*! A layer and its material as the file gives them. */
struct VlrMurvLayer {
	/*! m. */
	double			m_thickness = 0;
	std::uint32_t	m_materialId = 0;
	QString			m_name;
	QString			m_productName;
	QString			m_producer;
	double			m_rho = 0;
	double			m_lambda = 0;
	double			m_mu = 0;
	double			m_w80 = 0;
	double			m_wsat = 0;
	double			m_Aw = 0;
};

/*! What the import reads of a MURV project. */
struct VlrMurvProject {
	QString						m_projectName;
	QString						m_constructionId;
	QString						m_userName;
	QString						m_company;
	QString						m_description;
	/*! The layers of all constructions, in file order. */
	std::vector<VlrMurvLayer>	m_layers;
};

class VlrMurvProjectImporter_v2_3_2_4 : public IVlrVersionedMurvProjectImporter {
public:
	QString name() const override;
	/*! Format MURV with root "MurvProject" and version text "2.0", or "ZindralProject" and "1.0". */
	bool canRead(const VlrImportFormatInfo & info) const override;
	QString supportMessage(const VlrImportFormatInfo & info) const override;
	/*! buildMurvWizardSeed() with a mapper over the database directories of the settings, made
		for this import (so that materials added to a database since are found).
	*/
	bool importProject(const QString & file, VlrNewProjectWizardSeed & seed, VlrImportLog & log, QString & error) override;
};

/*! Reads the project; false with the reason (the XML reader's text, or one of the importer's
	sentences) in error. The log gets the place of an XML error and, on success, a summary.
*/
bool readMurvProject(const QString & file, VlrMurvProject & project, VlrImportLog & log, QString & error);

/*! Reads the project and fills the seed: a vertical wall, outside on the left, hygrothermal,
	without location; one seed material per distinct source ID in order of first use.
	False (seed to be discarded) when reading or a material mapping fails.
*/
bool buildMurvWizardSeed(VlrMaterialIdMapper & mapper, const QString & file, VlrNewProjectWizardSeed & seed,
						 VlrImportLog & log, QString & error);

/*! A text of a foreign file as rich text of the wizard: HTML-escaped, line feeds as "<br>". */
QString importedDescriptionHtml(const QString & text);

#endif // VlrMurvProjectImporterH
