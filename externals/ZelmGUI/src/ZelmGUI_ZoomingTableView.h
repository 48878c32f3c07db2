/*	Table view of the climate table: text zoom, edge jumps, copy and paste. */
#ifndef ZelmGUI_ZoomingTableViewH
#define ZelmGUI_ZoomingTableViewH

#include <QTableView>

namespace ZELMGUI {

/*! Ctrl+wheel zooms the text (4 to 100 points), Ctrl+arrows jump to the table edges (with
	Shift extending the selection), the copy key puts the selected block on the clipboard as
	tab-separated text, the paste key checks tab-separated clipboard text line by line and
	writes it into the climate table model.
*/
class ZoomingTableView : public QTableView {
	Q_OBJECT
public:
	/*! Bits of copyToClipBoard(): 1 a header row, 2 a time-stamp column (models with at
		most nine columns).
	*/
	typedef int CopyMode;

	explicit ZoomingTableView(QWidget * parent = nullptr);

	void copyToClipBoard(CopyMode mode);
	void copyFromClipBoard();
	/*! True when the model has more than nine columns. */
	bool hasNonCyclicData() const;
	/*! Fits row heights and column widths to the current font. */
	void onFontChanged();

protected:
	void keyPressEvent(QKeyEvent * event) override;
	void wheelEvent(QWheelEvent * event) override;

private slots:
	/*! A click on the time header in number mode offers the time units (no choice is acted on). */
	void onSectionClicked(int logicalIndex);

private:
	/*! Shows a paste error. */
	void pasteError(const QString & message);
};

} // namespace ZELMGUI

#endif // ZelmGUI_ZoomingTableViewH
