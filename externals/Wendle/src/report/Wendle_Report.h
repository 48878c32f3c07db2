/*	The printed report: frames, their selection, the layout down the pages, printing.

	A report program derives from Report: setReportData() takes the data to show and
	setFrames() registers the frames with their ids. The settings (ReportSettingsBase)
	say which frame ids are printed. Layout: the items of the selected frames follow one
	another down the pages; an item's space above and below separate it from its
	neighbours (the space above is dropped at the top of a page); a splittable item (a
	table) that does not fit is cut at its last break position on the page and goes on
	on the next; any other item that does not fit moves to the next page whole; an item
	taller than a page gets a page of its own and is cut at the page's end. A table's
	header rows are repeated above every piece after the first, and its first piece holds
	at least one row below them. A heading (an item that keeps with the next) moves to the
	next page when the start of what it heads (the first rows of a table, the first line of
	a text, a drawing whole) does not fit below it; what follows a heading starts on the
	heading's page, cut at the page's end if even a page does not hold its start.
*/
#ifndef Wendle_ReportH
#define Wendle_ReportH

#include <map>
#include <memory>
#include <set>
#include <vector>

#include <QFont>
#include <QObject>
#include <QSize>

class QPagedPaintDevice;
class QPainter;
class QPaintDevice;
class QPrinter;
class QSettings;
class QTextDocument;

namespace Wendle {

class ReportFrameBase;
class ReportFrameItemBase;

/*! Receives the progress of printing; may ask to stop. */
class Notification {
public:
	virtual ~Notification() = default;
	/*! Page done of pages in total. */
	virtual void notify(int page, int pages) { (void)page; (void)pages; }
	/*! True stops the printing after the current page. */
	virtual bool aborted() const { return false; }
};

/*! Text sizes of the heading levels. */
struct TextProperties {
	/*! Point size, bold, spacing below in device pixels at 300 dpi. */
	struct Level {
		int		pointSize;
		bool	bold;
		int		spacing;
	};
	Level	H1{16, true, 40};
	Level	H2{13, true, 30};
};

/*! The data a report shows; derived reports define what. */
class ReportData {
public:
	virtual ~ReportData() = default;
};

/*! Report data made of one value. */
template <typename T>
class ReportData1 : public ReportData {
public:
	explicit ReportData1(const T & value = T()) : m_1(value) {}
	T m_1;
};

/*! What is printed: the selected frame ids, the frame line widths. */
class ReportSettingsBase {
public:
	virtual ~ReportSettingsBase() = default;
	/*! Reads the selection and widths from the group of the settings. */
	virtual void readSettings(QSettings & settings);
	/*! Writes them. */
	virtual void writeSettings(QSettings & settings) const;
	/*! True when the frame with this id is printed. */
	bool hasFrameId(int id) const { return m_frames.count(id) != 0; }
	/*! Selects or deselects a frame id. */
	void setFrameId(int id, bool on);

	std::set<int>	m_frames;					///< ids of the printed frames
	double			m_outerFrameWidth = 1.0;	///< table outer frame lines, in points
	double			m_innerFrameWidth = 0.5;	///< table inner lines, in points
};

/*! One item's piece on a page. */
struct ReportPagePiece {
	ReportFrameItemBase *	item = nullptr;	///< not owned
	double					y = 0;			///< top on the page, device pixels
	double					sliceTop = 0;	///< top of the piece inside the item
	double					sliceHeight = 0;
	double					headerHeight = 0;	///< repeated header drawn above the slice (0: none)
};

/*! The report. */
class Report : public QObject {
	Q_OBJECT
public:
	/*! \param settings The settings (the report owns them).
		\param baseFontSize Point size of the body text.
	*/
	Report(ReportSettingsBase * settings, int baseFontSize, QObject * parent = nullptr);
	/*! A report on settings that outlive it (one settings object shared by the reports of
		a program); the report does not own them.
	*/
	Report(ReportSettingsBase & settings, int baseFontSize, QObject * parent = nullptr);
	~Report() override;

	/*! Takes the data to show (not owned); called before the first layout. */
	virtual void setReportData(const ReportData * data) = 0;
	/*! Registers the report's frames (registerFrame()). */
	virtual void setFrames() = 0;

	/*! Registers a frame under an id; the report owns it. */
	void registerFrame(ReportFrameBase * frame, int id);
	/*! Drops all frames. */
	void cleanFrameList();
	/*! The ids of the registered frames, in order. */
	std::vector<int> frameIds() const;
	ReportSettingsBase * reportSettings() const { return m_settings; }
	QTextDocument * textDocument() const { return m_textDocument; }

	/*! Drops each frame's items and updates every frame for the device and width, so a
		second layout gives the same items.
	*/
	void updateFrames(QPaintDevice * paintDevice, double width);
	/*! Lays the items of the selected frames out on pages of the given height (device
		pixels); updateFrames() first.
	*/
	std::vector<std::vector<ReportPagePiece>> paginate(double pageHeight) const;
	/*! Draws one page of a pagination. */
	void drawPage(QPainter * painter, const std::vector<ReportPagePiece> & page, double pageWidth) const;

	/*! The line at the top of every page (project, file, date); empty: none. */
	void setPageHeader(const QString & text) { m_pageHeader = text; }
	QString pageHeader() const { return m_pageHeader; }
	/*! Height of the page header band on the device last laid out for (0 without header). */
	double pageHeaderHeight() const;
	/*! Draws the page header band at the top of the page. */
	void drawPageHeader(QPainter * painter, double pageWidth) const;
	/*! Lays out for the page's paint area and gives the pages (the header band excluded). */
	std::vector<std::vector<ReportPagePiece>> layoutPages(QPaintDevice * paintDevice, double width, double height);
	/*! Draws a page of layoutPages(): header band, then the pieces below it. */
	void drawFullPage(QPainter * painter, const std::vector<ReportPagePiece> & page, double pageWidth) const;

	/*! Lays out and prints on the paged device (a printer or a PDF writer).
		\return the number of pages printed, 0 when the painter could not start.
	*/
	int printTo(QPagedPaintDevice * device, const QFont & font, Notification * notification = nullptr);
	/*! Prints on the printer. */
	int print(QPrinter * printer, const QFont & font, Notification * notification = nullptr);

	QSize		m_size;				///< size of the drawing area of items (device pixels), set by a layout
	double		m_scale = 1.0;		///< device pixels per point
	int			m_spacing1 = 10;	///< small spacing (device pixels at 300 dpi)
	int			m_spacing2 = 20;
	int			m_spacing3 = 40;
	TextProperties	m_textProperties;
	QFont		m_font;				///< body text font

	/*! A spacing in pixels of the device last laid out for (the values are for 300 dpi). */
	double spacing(int value) const { return value * m_deviceDpi / 300.0; }

protected:
	std::unique_ptr<ReportSettingsBase>							m_ownedSettings;	///< empty for shared settings
	ReportSettingsBase *										m_settings;			///< never null
	QTextDocument *												m_textDocument;		///< child
	std::vector<std::pair<int, std::unique_ptr<ReportFrameBase>>>	m_frames;
	double														m_deviceDpi = 300;
	QString														m_pageHeader;
	QPaintDevice *												m_layoutDevice = nullptr;	///< not owned
};

} // namespace Wendle

#endif // Wendle_ReportH
