/*	The built-in and the user material database of the settings as one table: first every
	built-in entry, then every user entry. The model holds no copy of the materials.
*/
#ifndef VlrMaterialDBTableModelH
#define VlrMaterialDBTableModelH

#include <string>

#include <QAbstractTableModel>
#include <QPixmap>
#include <QSet>

#include <MM_MaterialSimilarity.h>

struct VlrMaterialDBEntry;
namespace KOR { class MultiLanguageString; }

/*! Table of the database materials, thirteen columns. */
class VlrMaterialDBTableModel : public QAbstractTableModel {
	Q_OBJECT
public:
	enum Columns {
		Col_ID,
		Col_Parametrization,
		Col_Name,
		Col_Category,
		Col_Producer,
		Col_ProductID,		// shows the density
		Col_Cet,			// shows the heat capacity
		Col_LambdaDesign,
		Col_Mew,
		Col_W80,
		Col_WSat,
		Col_Aw,
		Col_FilePath,		// shows the file's path; Qt::UserRole gives the placeholder form projects reference
		NUM_Col
	};

	explicit VlrMaterialDBTableModel(QObject * parent = nullptr);

	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
	/*! A column header of a quantity with its display unit: "Lambda [W/(m·K)]" from "W/mK". */
	static QString unitHeader(const QString & name, const char * unitName);

	/*! Key name of a column ("Col_ID" ...), empty for other numbers. */
	static QString columnKeyName(int column);
	/*! Translated description of a material category id (0 to 13), empty for others. */
	static QString categoryDescription(int categoryId);
	/*! The entry of a source row: built-in entries first, then the user entries; null
		outside.
	*/
	static const VlrMaterialDBEntry * entry(int row);
	/*! True when the source row belongs to the user database. */
	static bool isUserRow(int row);
	/*! The entry's file path with the placeholder of its database
		("${Material Database}/..." or "${User Material Database}/..."); the absolute path
		when it lies outside its database directory.
	*/
	static QString placeholderPath(const VlrMaterialDBEntry & entry, bool user);
	/*! Text of a multi-language name in the language, else in English, else the
		language-independent text.
	*/
	static QString textInLanguage(const KOR::MultiLanguageString & text, const std::string & language);

	/*! Language of names and producers (model reset). */
	void setLanguage(const std::string & language);
	const std::string & language() const { return m_language; }
	/*! Reference values (RHO, LAMBDA, MEW, AW, THETA_80, THETA_POR, THETA_EFF; base units,
		-1 not given) and the largest accepted distance. No change signal.
	*/
	void setSimilarityReference(const double reference[MM::NUM_SP], double maxDistance);
	/*! Rebuilds the capability pixmaps of all rows. */
	void updateCapabilityPixmaps(int width, int height);
	/*! Rebuilds the set of rows the open project references. */
	void updateUsedMaterials();
	/*! Model reset with new pixmaps and used rows (after the user database changed). */
	void refresh(int pixmapWidth, int pixmapHeight);
	/*! Marks the row as referenced by the project (bold). */
	void markUsedMaterial(int row);

	/*! Colour factor for QColor::lighter() of a distance: d * 400 / max(0.5, maxDistance) +
		100, kept within 100 and 10000 (a distance that cannot be compared is the largest
		double).
	*/
	static int shadingFactor(double distance, double maxDistance);

private:
	bool similarityActive() const { return m_maxSimilarityDistance >= 0 && m_similarityFlags > 0; }

	std::string		m_language;
	QSet<int>		m_usedRows;
	double			m_similarityReference[MM::NUM_SP];
	double			m_maxSimilarityDistance = 0;
	int				m_similarityFlags = 0;
	QList<QPixmap>	m_capabilityPixmaps;
};

/*! Selection bits of the given reference values: 0x02 for value 0 above 0, up to 0x80. */
int similarityFlags(const double reference[MM::NUM_SP]);

#endif // VlrMaterialDBTableModelH
