<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Zonewright</source>
        <translation>Über Zonewright</translation>
    </message>
    <message>
        <source>Zonewright - A Client Side Image Map Utility</source>
        <translation>Zonewright - Ein Werkzeug für clientseitige Imagemaps</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Build %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AreaListDock</name>
    <message>
        <source>Area List</source>
        <translation>Bereichsliste</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>AreaListModel</name>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>HREF</source>
        <translation>HREF</translation>
    </message>
    <message>
        <source>ALT</source>
        <translation>ALT</translation>
    </message>
</context>
<context>
    <name>AreaPopupMenu</name>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <source>C&amp;ircle</source>
        <translation>&amp;Kreis</translation>
    </message>
    <message>
        <source>&amp;Polygon</source>
        <translation>&amp;Polygon</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Kop&amp;ieren</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Pr&amp;operties</source>
        <translation>Eigensc&amp;haften</translation>
    </message>
</context>
<context>
    <name>AreaPropertiesDialog</name>
    <message>
        <source>Coordinates:</source>
        <translation>Koordinaten:</translation>
    </message>
    <message>
        <source>The coordinates must be whole numbers inside the picture, as the shape needs them: x1,y1,x2,y2 for a rectangle, x,y,radius for a circle, at least three x,y pairs for a polygon.</source>
        <translation>Die Koordinaten müssen ganze Zahlen innerhalb des Bildes sein, wie die Form sie braucht: x1,y1,x2,y2 für ein Rechteck, x,y,Radius für einen Kreis, mindestens drei x,y-Paare für ein Polygon.</translation>
    </message>
    <message>
        <source>Area Properties</source>
        <translation>Bereichseigenschaften</translation>
    </message>
    <message>
        <source> - Map Default</source>
        <translation> - Vorgabe der Karte</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>ALT:</source>
        <translation>ALT:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Title (IE 4+):</source>
        <translation>Titel (IE 4+):</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Weitere:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>Save changes to map %1?</source>
        <translation>Änderungen an der Karte %1 speichern?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Draws clickable areas over pictures and writes the HTML image map.</source>
        <translation>Zeichnet anklickbare Bereiche über Bilder und schreibt die HTML-Imagemap.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>HTML pages to open their maps, or pictures to draw a map over.</source>
        <translation>HTML-Seiten, deren Karten geöffnet werden, oder Bilder, über die eine Karte gezeichnet wird.</translation>
    </message>
    <message>
        <source>[files...]</source>
        <translation>[Dateien...]</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Edit Coordinates</source>
        <translation>Koordinaten bearbeiten</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Use Right Mouse Button To End Polygon</source>
        <translation>Mit der rechten Maustaste das Polygon abschließen</translation>
    </message>
    <message>
        <source>Polygon Is Full (50 Points), Use Right Mouse Button To End Polygon</source>
        <translation>Das Polygon ist voll (50 Punkte), mit der rechten Maustaste abschließen</translation>
    </message>
    <message>
        <source>Area Size Error</source>
        <translation>Bereich zu klein</translation>
    </message>
    <message>
        <source>Area is smaller than minimum configured size, Discarding.</source>
        <translation>Der Bereich ist kleiner als die eingestellte Mindestgröße und wird verworfen.</translation>
    </message>
    <message>
        <source>Area is smaller than minimum configured size</source>
        <translation>Der Bereich ist kleiner als die eingestellte Mindestgröße</translation>
    </message>
    <message>
        <source>Changing the image will remove your selection areas. Continue?</source>
        <translation>Ein anderes Bild entfernt Ihre Bereiche. Fortfahren?</translation>
    </message>
    <message>
        <source>Zonewright Information</source>
        <translation>Zonewright-Hinweis</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Karteneigenschaften</translation>
    </message>
    <message>
        <source>Delete Area</source>
        <translation>Bereich löschen</translation>
    </message>
    <message>
        <source>Paste Area</source>
        <translation>Bereich einfügen</translation>
    </message>
    <message>
        <source>Move Area</source>
        <translation>Bereich verschieben</translation>
    </message>
    <message>
        <source>Resize Area</source>
        <translation>Bereichsgröße ändern</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Bereich zeichnen</translation>
    </message>
    <message>
        <source>Zonewright</source>
        <translation>Zonewright</translation>
    </message>
    <message>
        <source>Clear Areas</source>
        <translation>Bereiche entfernen</translation>
    </message>
    <message>
        <source>Area Properties</source>
        <translation>Bereichseigenschaften</translation>
    </message>
</context>
<context>
    <name>FrameMenus</name>
    <message>
        <source>Area &amp;List</source>
        <translation>Bereichs&amp;liste</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Überlappend</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Arrange &amp;Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>&amp;Alle schließen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About Zonewright...</source>
        <translation>Ü&amp;ber Zonewright...</translation>
    </message>
    <message>
        <source>Save Map &amp;To...</source>
        <translation>Karte &amp;speichern in</translation>
    </message>
    <message>
        <source>ClipBoard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;SVG...</source>
        <translation>&amp;SVG...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Map	Ctrl+N</source>
        <translation>&amp;Neue Karte	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open Html File...	Ctrl+O</source>
        <translation>HTML-Datei ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>Einste&amp;llungen...</translation>
    </message>
    <message>
        <source>&amp;Log Bug_Enhancement</source>
        <translation>Fehler/Verbesserung &amp;melden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Wiederherstellen	Ctrl+Y</translation>
    </message>
    <message>
        <source>Open &amp;Image File...</source>
        <translation>B&amp;ilddatei öffnen...</translation>
    </message>
    <message>
        <source>&amp;Map Properties...</source>
        <translation>Karten&amp;eigenschaften...</translation>
    </message>
    <message>
        <source>&amp;Check Map</source>
        <translation>Karte p&amp;rüfen</translation>
    </message>
    <message>
        <source>&amp;Open Text File...	Ctrl+O</source>
        <translation>Textdatei &amp;öffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save Text File...	Ctrl+S</source>
        <translation>Textdatei &amp;speichern...	Ctrl+S</translation>
    </message>
    <message>
        <source>Save Text &amp;As...	Ctrl+Shift+S</source>
        <translation>Textdatei speichern &amp;unter...	Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>C&amp;heck Page</source>
        <translation>Seite &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Alles &amp;markieren	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Map Actions</source>
        <translation>&amp;Kartenaktionen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>Ver&amp;größern	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>Ver&amp;kleinern	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Fit in Window	Ctrl+9</source>
        <translation>An &amp;Fenster anpassen	Ctrl+9</translation>
    </message>
    <message>
        <source>&amp;Open Html File...</source>
        <translation>HTML-Datei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Re-Load Maps</source>
        <translation>Karten neu &amp;laden</translation>
    </message>
    <message>
        <source>&amp;More Windows...</source>
        <translation>&amp;Weitere Fenster...</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>&amp;Remove Missing Files</source>
        <translation>&amp;Fehlende Dateien entfernen</translation>
    </message>
    <message>
        <source>&amp;25 %</source>
        <translation>&amp;25 %</translation>
    </message>
    <message>
        <source>&amp;50 %</source>
        <translation>&amp;50 %</translation>
    </message>
    <message>
        <source>&amp;100 %	Ctrl+0</source>
        <translation>&amp;100 %	Ctrl+0</translation>
    </message>
    <message>
        <source>20&amp;0 %</source>
        <translation>20&amp;0 %</translation>
    </message>
    <message>
        <source>&amp;400 %</source>
        <translation>&amp;400 %</translation>
    </message>
    <message>
        <source>&amp;800 %</source>
        <translation>&amp;800 %</translation>
    </message>
    <message>
        <source>1&amp;600 %</source>
        <translation>1&amp;600 %</translation>
    </message>
</context>
<context>
    <name>FrameToolbar</name>
    <message>
        <source>New Map</source>
        <translation>Neue Karte</translation>
    </message>
    <message>
        <source>Open Html File</source>
        <translation>HTML-Datei öffnen</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Bilddatei öffnen</translation>
    </message>
    <message>
        <source>File Save...</source>
        <translation>Datei speichern...</translation>
    </message>
    <message>
        <source>File Save As...</source>
        <translation>Datei speichern unter...</translation>
    </message>
    <message>
        <source>Save to ClipBoard</source>
        <translation>In die Zwischenablage</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Karteneigenschaften</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Save Html File</source>
        <translation>HTML-Datei speichern</translation>
    </message>
</context>
<context>
    <name>MapPropertiesDialog</name>
    <message>
        <source>Map Properties</source>
        <translation>Karteneigenschaften</translation>
    </message>
    <message>
        <source>Image File:</source>
        <translation>Bilddatei:</translation>
    </message>
    <message>
        <source>Set Default Map Area</source>
        <translation>Vorgabebereich festlegen</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>Kartenname:</translation>
    </message>
    <message>
        <source>Map Is In Html File:</source>
        <translation>Karte steht in HTML-Datei:</translation>
    </message>
    <message>
        <source>Html Image Loc:</source>
        <translation>Bildpfad im HTML:</translation>
    </message>
    <message>
        <source>Image Size: </source>
        <translation>Bildgröße: </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Can&apos;t find image file</source>
        <translation>Bilddatei nicht gefunden</translation>
    </message>
    <message>
        <source>Changing the image will remove your selection areas. Continue?</source>
        <translation>Ein anderes Bild entfernt Ihre Bereiche. Fortfahren?</translation>
    </message>
    <message>
        <source>Zonewright Information</source>
        <translation>Zonewright-Hinweis</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
</context>
<context>
    <name>MdiFrame</name>
    <message>
        <source>Unable to create MDI window</source>
        <translation>Das Fenster kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>MoreWindowsDialog</name>
    <message>
        <source>Select Window</source>
        <translation>Fenster auswählen</translation>
    </message>
</context>
<context>
    <name>ProgramPropertiesDialog</name>
    <message>
        <source>Zonewright Properties</source>
        <translation>Einstellungen von Zonewright</translation>
    </message>
    <message>
        <source>Invert Map Areas</source>
        <translation>Kartenbereiche invertieren</translation>
    </message>
    <message>
        <source>Auto Save Html on Close</source>
        <translation>HTML beim Schließen speichern</translation>
    </message>
    <message>
        <source>Minimize Edit Window(s) on Open</source>
        <translation>Textfenster beim Öffnen minimieren</translation>
    </message>
    <message>
        <source>Reduce JPEG pictures to 256 colours</source>
        <translation>JPEG-Bilder auf 256 Farben reduzieren</translation>
    </message>
    <message>
        <source>Default Html Suffix:</source>
        <translation>HTML-Endung:</translation>
    </message>
    <message>
        <source>Minimum Size of Selection Area (In Pixels):</source>
        <translation>Mindestgröße eines Bereichs (in Pixeln):</translation>
    </message>
    <message>
        <source>Area Border Size:</source>
        <translation>Randbreite der Bereiche:</translation>
    </message>
    <message>
        <source>HTML style:</source>
        <translation>HTML-Stil:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Free software by the Zonewright developers</source>
        <translation>Freie Software der Zonewright-Entwickler</translation>
    </message>
    <message>
        <source>Click HERE for Zonewright Website</source>
        <translation>HIER klicken für die Website von Zonewright</translation>
    </message>
    <message>
        <source>File operations</source>
        <translation>Dateioperationen</translation>
    </message>
    <message>
        <source>Undo and redo commands</source>
        <translation>Befehle zum Rückgängigmachen und Wiederherstellen</translation>
    </message>
    <message>
        <source>MDI Window commands</source>
        <translation>Befehle für die Fenster</translation>
    </message>
    <message>
        <source>Help commands</source>
        <translation>Befehle der Hilfe</translation>
    </message>
    <message>
        <source>Save Map To..</source>
        <translation>Karte speichern in..</translation>
    </message>
    <message>
        <source>Zonewright Properties</source>
        <translation>Einstellungen von Zonewright</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Redo the change last undone</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>Log a Bug/Suggest an Enhancement</source>
        <translation>Einen Fehler melden oder eine Verbesserung vorschlagen</translation>
    </message>
    <message>
        <source>Open a New Map Window</source>
        <translation>Ein neues Kartenfenster öffnen</translation>
    </message>
    <message>
        <source>Open Html File and Parse It</source>
        <translation>Eine HTML-Datei öffnen und ihre Karten lesen</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Die Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Die Fenster nebeneinander anordnen, ohne Überlappung</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Die Symbole am unteren Rand des Fensters anordnen</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Alle Fenster schließen</translation>
    </message>
    <message>
        <source>Zonewright Help File</source>
        <translation>Hilfe zu Zonewright</translation>
    </message>
    <message>
        <source>About Zonewright</source>
        <translation>Über Zonewright</translation>
    </message>
    <message>
        <source>Save the map as a responsive SVG file, and the SVG on the clipboard</source>
        <translation>Die Karte als mitskalierende SVG-Datei speichern und das SVG in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>List what keeps the map from working for every visitor</source>
        <translation>Auflisten, was die Karte für manche Besucher unbrauchbar macht</translation>
    </message>
    <message>
        <source>List what keeps the page&apos;s maps from working for every visitor</source>
        <translation>Auflisten, was die Karten der Seite für manche Besucher unbrauchbar macht</translation>
    </message>
</context>
<context>
    <name>TextEditMenu</name>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Alles &amp;markieren	Ctrl+A</translation>
    </message>
</context>
</TS>
