<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Zonewright</source>
        <translation>À propos de Zonewright</translation>
    </message>
    <message>
        <source>Zonewright - A Client Side Image Map Utility</source>
        <translation>Zonewright - Un outil pour cartes d&apos;images côté client</translation>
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
        <translation>Courriel : %1</translation>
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
        <translation>Liste des zones</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
</context>
<context>
    <name>AreaListModel</name>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordonnées</translation>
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
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <source>C&amp;ircle</source>
        <translation>C&amp;ercle</translation>
    </message>
    <message>
        <source>&amp;Polygon</source>
        <translation>&amp;Polygone</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Pr&amp;operties</source>
        <translation>Propr&amp;iétés</translation>
    </message>
</context>
<context>
    <name>AreaPropertiesDialog</name>
    <message>
        <source>Coordinates:</source>
        <translation>Coordonnées :</translation>
    </message>
    <message>
        <source>The coordinates must be whole numbers inside the picture, as the shape needs them: x1,y1,x2,y2 for a rectangle, x,y,radius for a circle, at least three x,y pairs for a polygon.</source>
        <translation>Les coordonnées doivent être des nombres entiers à l&apos;intérieur de l&apos;image, comme la forme les demande : x1,y1,x2,y2 pour un rectangle, x,y,rayon pour un cercle, au moins trois paires x,y pour un polygone.</translation>
    </message>
    <message>
        <source>Area Properties</source>
        <translation>Propriétés de la zone</translation>
    </message>
    <message>
        <source> - Map Default</source>
        <translation> - Zone par défaut</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>ALT:</source>
        <translation>ALT :</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cible :</translation>
    </message>
    <message>
        <source>Title (IE 4+):</source>
        <translation>Titre (IE 4+) :</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Autres :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>Save changes to map %1?</source>
        <translation>Enregistrer les modifications de la carte %1 ?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Draws clickable areas over pictures and writes the HTML image map.</source>
        <translation>Trace des zones cliquables sur des images et écrit la carte d&apos;image HTML.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>fichiers</translation>
    </message>
    <message>
        <source>HTML pages to open their maps, or pictures to draw a map over.</source>
        <translation>Pages HTML dont ouvrir les cartes, ou images sur lesquelles tracer une carte.</translation>
    </message>
    <message>
        <source>[files...]</source>
        <translation>[fichiers...]</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Edit Coordinates</source>
        <translation>Modifier les coordonnées</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Use Right Mouse Button To End Polygon</source>
        <translation>Terminez le polygone avec le bouton droit de la souris</translation>
    </message>
    <message>
        <source>Polygon Is Full (50 Points), Use Right Mouse Button To End Polygon</source>
        <translation>Le polygone est plein (50 points), terminez-le avec le bouton droit de la souris</translation>
    </message>
    <message>
        <source>Area Size Error</source>
        <translation>Zone trop petite</translation>
    </message>
    <message>
        <source>Area is smaller than minimum configured size, Discarding.</source>
        <translation>La zone est plus petite que la taille minimale réglée ; elle est abandonnée.</translation>
    </message>
    <message>
        <source>Area is smaller than minimum configured size</source>
        <translation>La zone est plus petite que la taille minimale réglée</translation>
    </message>
    <message>
        <source>Changing the image will remove your selection areas. Continue?</source>
        <translation>Changer d&apos;image supprimera vos zones. Continuer ?</translation>
    </message>
    <message>
        <source>Zonewright Information</source>
        <translation>Information Zonewright</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Propriétés de la carte</translation>
    </message>
    <message>
        <source>Delete Area</source>
        <translation>Supprimer la zone</translation>
    </message>
    <message>
        <source>Paste Area</source>
        <translation>Coller la zone</translation>
    </message>
    <message>
        <source>Move Area</source>
        <translation>Déplacer la zone</translation>
    </message>
    <message>
        <source>Resize Area</source>
        <translation>Redimensionner la zone</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Tracer la zone</translation>
    </message>
    <message>
        <source>Zonewright</source>
        <translation>Zonewright</translation>
    </message>
    <message>
        <source>Clear Areas</source>
        <translation>Effacer les zones</translation>
    </message>
    <message>
        <source>Area Properties</source>
        <translation>Propriétés de la zone</translation>
    </message>
</context>
<context>
    <name>FrameMenus</name>
    <message>
        <source>Area &amp;List</source>
        <translation>&amp;Liste des zones</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>Arrange &amp;Icons</source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>&amp;Tout fermer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About Zonewright...</source>
        <translation>À &amp;propos de Zonewright...</translation>
    </message>
    <message>
        <source>Save Map &amp;To...</source>
        <translation>&amp;Enregistrer la carte dans</translation>
    </message>
    <message>
        <source>ClipBoard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;SVG...</source>
        <translation>&amp;SVG...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Map	Ctrl+N</source>
        <translation>&amp;Nouvelle carte	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open Html File...	Ctrl+O</source>
        <translation>&amp;Ouvrir un fichier HTML...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>&amp;Log Bug_Enhancement</source>
        <translation>Signaler un &amp;bogue ou suggérer une amélioration</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rétablir	Ctrl+Y</translation>
    </message>
    <message>
        <source>Open &amp;Image File...</source>
        <translation>Ouvrir une &amp;image...</translation>
    </message>
    <message>
        <source>&amp;Map Properties...</source>
        <translation>Propriétés de la &amp;carte...</translation>
    </message>
    <message>
        <source>&amp;Check Map</source>
        <translation>&amp;Vérifier la carte</translation>
    </message>
    <message>
        <source>&amp;Open Text File...	Ctrl+O</source>
        <translation>&amp;Ouvrir un fichier texte...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save Text File...	Ctrl+S</source>
        <translation>&amp;Enregistrer le fichier texte...	Ctrl+S</translation>
    </message>
    <message>
        <source>Save Text &amp;As...	Ctrl+Shift+S</source>
        <translation>Enregistrer &amp;sous...	Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>C&amp;heck Page</source>
        <translation>&amp;Vérifier la page</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Co&amp;uper	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>&amp;Tout sélectionner	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Map Actions</source>
        <translation>Actions de &amp;carte</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>Zoom &amp;avant	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>Zoom a&amp;rrière	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Fit in Window	Ctrl+9</source>
        <translation>A&amp;juster à la fenêtre	Ctrl+9</translation>
    </message>
    <message>
        <source>&amp;Open Html File...</source>
        <translation>&amp;Ouvrir un fichier HTML...</translation>
    </message>
    <message>
        <source>&amp;Re-Load Maps</source>
        <translation>&amp;Recharger les cartes</translation>
    </message>
    <message>
        <source>&amp;More Windows...</source>
        <translation>&amp;Autres fenêtres...</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>&amp;Remove Missing Files</source>
        <translation>&amp;Supprimer les fichiers manquants</translation>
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
        <translation>Nouvelle carte</translation>
    </message>
    <message>
        <source>Open Html File</source>
        <translation>Ouvrir un fichier HTML</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>File Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>File Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save to ClipBoard</source>
        <translation>Dans le presse-papiers</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Map Properties</source>
        <translation>Propriétés de la carte</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Save Html File</source>
        <translation>Enregistrer le fichier HTML</translation>
    </message>
</context>
<context>
    <name>MapPropertiesDialog</name>
    <message>
        <source>Map Properties</source>
        <translation>Propriétés de la carte</translation>
    </message>
    <message>
        <source>Image File:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>Set Default Map Area</source>
        <translation>Définir la zone par défaut</translation>
    </message>
    <message>
        <source>Map Name:</source>
        <translation>Nom de la carte :</translation>
    </message>
    <message>
        <source>Map Is In Html File:</source>
        <translation>Carte dans le fichier HTML :</translation>
    </message>
    <message>
        <source>Html Image Loc:</source>
        <translation>Chemin de l&apos;image en HTML :</translation>
    </message>
    <message>
        <source>Image Size: </source>
        <translation>Taille de l&apos;image : </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Can&apos;t find image file</source>
        <translation>Image introuvable</translation>
    </message>
    <message>
        <source>Changing the image will remove your selection areas. Continue?</source>
        <translation>Changer d&apos;image supprimera vos zones. Continuer ?</translation>
    </message>
    <message>
        <source>Zonewright Information</source>
        <translation>Information Zonewright</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
</context>
<context>
    <name>MdiFrame</name>
    <message>
        <source>Unable to create MDI window</source>
        <translation>Impossible de créer la fenêtre</translation>
    </message>
</context>
<context>
    <name>MoreWindowsDialog</name>
    <message>
        <source>Select Window</source>
        <translation>Choisir une fenêtre</translation>
    </message>
</context>
<context>
    <name>ProgramPropertiesDialog</name>
    <message>
        <source>Zonewright Properties</source>
        <translation>Préférences de Zonewright</translation>
    </message>
    <message>
        <source>Invert Map Areas</source>
        <translation>Inverser les zones</translation>
    </message>
    <message>
        <source>Auto Save Html on Close</source>
        <translation>Enregistrer le HTML à la fermeture</translation>
    </message>
    <message>
        <source>Minimize Edit Window(s) on Open</source>
        <translation>Réduire les fenêtres de texte à l&apos;ouverture</translation>
    </message>
    <message>
        <source>Reduce JPEG pictures to 256 colours</source>
        <translation>Réduire les images JPEG à 256 couleurs</translation>
    </message>
    <message>
        <source>Default Html Suffix:</source>
        <translation>Extension HTML :</translation>
    </message>
    <message>
        <source>Minimum Size of Selection Area (In Pixels):</source>
        <translation>Taille minimale d&apos;une zone (en pixels) :</translation>
    </message>
    <message>
        <source>Area Border Size:</source>
        <translation>Épaisseur du contour :</translation>
    </message>
    <message>
        <source>HTML style:</source>
        <translation>Style HTML :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Free software by the Zonewright developers</source>
        <translation>Logiciel libre des développeurs de Zonewright</translation>
    </message>
    <message>
        <source>Click HERE for Zonewright Website</source>
        <translation>Cliquez ICI pour le site de Zonewright</translation>
    </message>
    <message>
        <source>File operations</source>
        <translation>Opérations sur les fichiers</translation>
    </message>
    <message>
        <source>Undo and redo commands</source>
        <translation>Commandes pour annuler et rétablir</translation>
    </message>
    <message>
        <source>MDI Window commands</source>
        <translation>Commandes des fenêtres</translation>
    </message>
    <message>
        <source>Help commands</source>
        <translation>Commandes de l&apos;aide</translation>
    </message>
    <message>
        <source>Save Map To..</source>
        <translation>Enregistrer la carte dans..</translation>
    </message>
    <message>
        <source>Zonewright Properties</source>
        <translation>Préférences de Zonewright</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Redo the change last undone</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>Log a Bug/Suggest an Enhancement</source>
        <translation>Signaler un bogue ou suggérer une amélioration</translation>
    </message>
    <message>
        <source>Open a New Map Window</source>
        <translation>Ouvrir une nouvelle fenêtre de carte</translation>
    </message>
    <message>
        <source>Open Html File and Parse It</source>
        <translation>Ouvrir un fichier HTML et en lire les cartes</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Disposer les fenêtres en cascade</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Disposer les fenêtres en mosaïque, sans chevauchement</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Réorganiser les icônes au bas de la fenêtre</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Fermer toutes les fenêtres</translation>
    </message>
    <message>
        <source>Zonewright Help File</source>
        <translation>Aide de Zonewright</translation>
    </message>
    <message>
        <source>About Zonewright</source>
        <translation>À propos de Zonewright</translation>
    </message>
    <message>
        <source>Save the map as a responsive SVG file, and the SVG on the clipboard</source>
        <translation>Enregistrer la carte en fichier SVG adaptable, et le SVG dans le presse-papiers</translation>
    </message>
    <message>
        <source>List what keeps the map from working for every visitor</source>
        <translation>Lister ce qui empêche la carte de servir à tous les visiteurs</translation>
    </message>
    <message>
        <source>List what keeps the page&apos;s maps from working for every visitor</source>
        <translation>Lister ce qui empêche les cartes de la page de servir à tous les visiteurs</translation>
    </message>
</context>
<context>
    <name>TextEditMenu</name>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Co&amp;uper	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>&amp;Tout sélectionner	Ctrl+A</translation>
    </message>
</context>
</TS>
