/*	The dock list of the project's output grids: add, duplicate, edit and remove through the
	interval list editor and undo commands; grids that no output definition uses in grey italics.
*/
#ifndef VlrOutputGridListWidgetH
#define VlrOutputGridListWidgetH

#include "VlrIntervalListWidget.h"

/*! The list in the output grid dock. */
class VlrOutputGridListWidget : public VlrIntervalListWidget {
	Q_OBJECT
public:
	explicit VlrOutputGridListWidget(QWidget * parent);

public slots:
	void on_actionHelp_triggered();

private:
	bool followsDefinitions(int modificationType, int definitionKind) const override;
	bool followsListItems(int listKind) const override;
	void refresh() override;
	bool addItem(bool duplicate) override;
	void editItem(int row) override;
	void removeItem(int row) override;
};

#endif // VlrOutputGridListWidgetH
