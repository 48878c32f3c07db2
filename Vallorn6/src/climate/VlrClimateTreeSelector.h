/*	The climate files of the standard and the user climate database as a category tree, with
	filters for the quantity groups they hold.
*/
#ifndef VlrClimateTreeSelectorH
#define VlrClimateTreeSelectorH

#include <QDateTime>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include "VlrClimateFileInfo.h"

class QCheckBox;
class QSpinBox;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

/*! Lists every ".c6b" file of both climate databases. The list keeps header and data status
	of each file only; the selected file is read with its data before it is handed out.
*/
class VlrClimateTreeSelector : public QWidget {
	Q_OBJECT
public:
	explicit VlrClimateTreeSelector(QWidget * parent = nullptr);

	/*! Selects the first item showing the climate name, emitting nothing. */
	bool selectClimateFile(const QString & climateName);
	/*! Selects the item of the file path, emitting nothing; false leaves nothing selected. */
	bool selectClimate(const QString & filePath);
	/*! Selects the first climate item in tree order, emitting nothing; false when the tree shows none. */
	bool selectFirstClimate();
	/*! The selected file's descriptor with its data; an empty descriptor without selection. */
	VlrClimateFileInfo currentClimate() const;
	void setUserClimoraButtonVisible(bool visible);
	/*! Re-reads both databases; files whose size and time are unchanged are not read again. */
	void updateClimateList();
	/*! The tree: category items with the category in column 0, climate items with the
		climate name in column 1 (for hosts and tests that look at or click its items).
	*/
	QTreeWidget * treeWidget() const { return m_treeWidget; }
	/*! Copy of the listed descriptor of the file (header and status only); empty when none. */
	VlrClimateFileInfo climateInfo(const QString & filePath) const;

	/*! The directories between root and file directory, outermost first; false when the file
		directory does not lie below the root.
	*/
	static bool categoriesFromDirectory(const QDir & root, const QDir & fileDir, QStringList & categories);
	/*! The strip of coloured segments that shows the quantity groups of a file. */
	static QPixmap quantityStrip(const VlrClimateFileInfo & info, int height);

signals:
	void climateSelected(VlrClimateFileInfo climate);

public slots:
	void update();
	void on_spinBox_valueChanged(int arg1);
	void on_toolButtonExpandAll_clicked();
	void on_toolButtonCollapsAll_clicked();
	void onClimateSelectionChanged();
	void updateTreeView();
	void on_toolButtonUserClimora_clicked();
	void on_toolButtonAddClimateFile_clicked();

private:
	friend class VlrClimateTreeSelectorTest;

	/*! The descriptor with its data read (a failed read gives the listed descriptor). */
	VlrClimateFileInfo withData(const QString & filePath) const;

	/*! One listed file and what it looked like when read. */
	struct Entry {
		VlrClimateFileInfo	m_info;
		qint64				m_size = -1;
		QDateTime			m_modified;
	};

	std::vector<Entry>		m_climateList;
	QSpinBox *				m_spinBox;
	QCheckBox *				m_checkBoxShortwaveRadiation;
	QCheckBox *				m_checkBoxLongwaveRadiation;
	QCheckBox *				m_checkBoxRain;
	QToolButton *			m_toolButtonUserClimora;
	QTreeWidget *			m_treeWidget;
};

#endif // VlrClimateTreeSelectorH
