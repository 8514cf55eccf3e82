#ifndef VELMORA_GUI_SCROLLBARS_H
#define VELMORA_GUI_SCROLLBARS_H

// GTK 3 draws overlay scrollbars: they cover the window's content and appear
// only while the pointer is near, so a row that continues beyond its window's
// edge looks complete. This keeps a scrolled window's horizontal scrollbar
// shown beside its content at all times, never shows a vertical one, and
// grows the window's minimum and maximum height by the scrollbar's height, so
// that its content keeps the height it had.

class wxScrolledWindow;

void ShowHorizontalScrollbarAlways(wxScrolledWindow* window);

#endif
