<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>Adresse</name>
    <message>
        <source>Aus der Adresse nicht übernommen:</source>
        <translatorcomment>The browser edition&apos;s line under the page, before the parts of the address&apos;s fragment that it did not take (each as below, separated by &apos;;&apos;).</translatorcomment>
        <translation>Non repris de l&apos;adresse :</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (unbekannter Name)</source>
        <translatorcomment>A part of the address&apos;s fragment (%1, as written there) names no control.</translatorcomment>
        <translation>&quot;%1&quot; (nom inconnu)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (ohne Wert)</source>
        <translatorcomment>A part of the address&apos;s fragment is a name without &apos;=&apos; and a value.</translatorcomment>
        <translation>&quot;%1&quot; (sans valeur)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (keine ganze Zahl)</source>
        <translatorcomment>The value of a part of the address&apos;s fragment is not a whole number in digits.</translatorcomment>
        <translation>&quot;%1&quot; (pas un nombre entier)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (nicht im Bereich %2 bis %3)</source>
        <translatorcomment>The value of a part of the address&apos;s fragment lies outside its control&apos;s range, %2 to %3.</translatorcomment>
        <translation>&quot;%1&quot; (hors de la plage %2 à %3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (doppelt; es gilt das erste)</source>
        <translatorcomment>A name comes twice in the address&apos;s fragment: its first part holds, this later one does not.</translatorcomment>
        <translation>&quot;%1&quot; (en double ; le premier compte)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (ungültige Prozentkodierung)</source>
        <translatorcomment>A &apos;%&apos; in a part of the address&apos;s fragment is not followed by two hexadecimal digits.</translatorcomment>
        <translation>&quot;%1&quot; (encodage pourcent non valide)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (ungültige Zeichen)</source>
        <translatorcomment>A part of the address&apos;s fragment, decoded, is not UTF-8 or holds a control character.</translatorcomment>
        <translation>&quot;%1&quot; (caractères non valides)</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translatorcomment>After the first parts not taken from the address: how many more there are.</translatorcomment>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>Die Adresse ist länger als %1 Zeichen und wurde nicht gelesen.</source>
        <translatorcomment>The address&apos;s fragment is longer than the page reads (%1 characters): none of it was taken.</translatorcomment>
        <translation>L&apos;adresse dépasse %1 caractères et n&apos;a pas été lue.</translation>
    </message>
    <message>
        <source>Hinweis schließen</source>
        <translatorcomment>The accessible name of the button that closes the line about the address.</translatorcomment>
        <translation>Fermer la note</translation>
    </message>
</context>
<context>
    <name>Fehlerbox</name>
    <message>
        <source>unbekannter Fehler</source>
        <translatorcomment>After a handler&apos;s name, in the error box: the error brought no text of its own.</translatorcomment>
        <translation>erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Seite</name>
    <message>
        <source>Vollbild</source>
        <translatorcomment>The browser edition&apos;s button in the simulation window&apos;s title bar: the window fills the page.</translatorcomment>
        <translation>Pleine fenêtre</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translatorcomment>The browser edition&apos;s close button in the simulation window&apos;s title bar.</translatorcomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translatorcomment>The title of the browser edition&apos;s error report.</translatorcomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Das Programm ist beendet.</source>
        <translatorcomment>What the browser edition&apos;s page shows after &quot;Ende&quot;.</translatorcomment>
        <translation>Le programme est terminé.</translation>
    </message>
    <message>
        <source>(beendet)</source>
        <translatorcomment>After the page&apos;s title once the program has ended.</translatorcomment>
        <translation>(terminé)</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht starten:</source>
        <translatorcomment>Before the browser&apos;s own words for why the page could not start.</translatorcomment>
        <translation>Le programme n&apos;a pas pu démarrer :</translation>
    </message>
    <message>
        <source>Der durudozuv Kwiekreigen v6.0: ein Vogelschwarm</source>
        <translatorcomment>The page&apos;s document title: the program&apos;s name as it stands, then what it shows.</translatorcomment>
        <translation>Der durudozuv Kwiekreigen v6.0: une nuée d&apos;oiseaux</translation>
    </message>
</context>
<context>
    <name>TKwiekform</name>
    <message>
        <source>Der durudozuv Kwiekreigen v6.0</source>
        <translatorcomment>The window&apos;s title stays as it is.</translatorcomment>
        <translation>Der durudozuv Kwiekreigen v6.0</translation>
    </message>
    <message>
        <source>Schwarm</source>
        <translation>Nuée</translation>
    </message>
    <message>
        <source>Fünfzig Vögel als schwarze Pfeile ihrer Geschwindigkeit über einem Gitter grauer Punkte, auf Wunsch mit Achsen</source>
        <translation>Cinquante oiseaux en flèches noires de leur vitesse sur une grille de points gris, avec des axes sur demande</translation>
    </message>
    <message>
        <source>Netz zeichnen</source>
        <translation>Tracer la grille</translation>
    </message>
    <message>
        <source>v- Masstab</source>
        <translation>v- échelle</translation>
    </message>
    <message>
        <source>s- Masstab</source>
        <translation>s- échelle</translation>
    </message>
    <message>
        <source>dt</source>
        <translation>dt</translation>
    </message>
    <message>
        <source>Interaktion</source>
        <translation>Interaction</translation>
    </message>
    <message>
        <source>Reflexion</source>
        <translation>Réflexion</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Schwarm zeichnen</source>
        <translation>Tracer la nuée</translation>
    </message>
    <message>
        <source>Schwarm generieren</source>
        <translation>Générer la nuée</translation>
    </message>
    <message>
        <source>System Schwarmmitte</source>
        <translation>Centrer sur la nuée</translation>
    </message>
    <message>
        <source>Z</source>
        <comment>access letter of &quot;Zurück&quot;, one of its letters</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>S</source>
        <comment>access letter of &quot;Stop&quot;, one of its letters</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>E</source>
        <comment>access letter of &quot;Schwarm zeichnen&quot;, one of its letters</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>G</source>
        <comment>access letter of &quot;Schwarm generieren&quot;, one of its letters</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>M</source>
        <comment>access letter of &quot;System Schwarmmitte&quot;, one of its letters</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>Bild des Schwarms</source>
        <translatorcomment>The accessible name of the plot, the picture of the swarm; the check box &quot;Schwarm&quot; has its own.</translatorcomment>
        <translation>Image de la nuée</translation>
    </message>
</context>
<context>
    <name>Tkwiektitelform</name>
    <message>
        <source> Der durudozuv Kwiekreigen v6.0</source>
        <translatorcomment>The window&apos;s title stays as it is, with its leading blank.</translatorcomment>
        <translation> Der durudozuv Kwiekreigen v6.0</translation>
    </message>
    <message>
        <source>Titelbild</source>
        <translation>Image de titre</translation>
    </message>
    <message>
        <source>Ein Schwarm großer dunkler Vögel fliegt tief über glitzerndes Wasser der untergehenden Sonne entgegen</source>
        <translation>Une nuée de grands oiseaux sombres vole au ras d&apos;une eau scintillante vers le soleil couchant</translation>
    </message>
    <message>
        <source>Dirizodivi Kwiekreigen</source>
        <translatorcomment>The program&apos;s name stays as it is.</translatorcomment>
        <translation>Dirizodivi Kwiekreigen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>S</source>
        <comment>access letter of &quot;Start&quot;, one of its letters</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>E</source>
        <comment>access letter of &quot;Ende&quot;, one of its letters</comment>
        <translation>Q</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</source>
        <translation>pas d&apos;affichage : ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini.</translation>
    </message>
    <message>
        <source>keine Anzeige: keine Antwort von %1.</source>
        <translation>pas d&apos;affichage : aucune réponse de %1.</translation>
    </message>
    <message>
        <source>Der Bildschirm hat zu wenige Farben (weniger als 15 Bit je Bildpunkt); auf ihm lässt sich nicht zeichnen.</source>
        <translation>L&apos;écran a trop peu de couleurs (moins de 15 bits par pixel) ; on ne peut rien y dessiner.</translation>
    </message>
</context>
<context>
    <name>Ansage</name>
    <message>
        <source>Neuer Schwarm, geballt.</source>
        <translatorcomment>Said after a new swarm was made and drawn: its birds clustered round the window&apos;s centre.</translatorcomment>
        <translation>Nouvelle nuée, groupée.</translation>
    </message>
    <message>
        <source>Neuer Schwarm, verstreut.</source>
        <translatorcomment>Said after a new swarm was made and drawn: its birds spread over the whole window.</translatorcomment>
        <translation>Nouvelle nuée, dispersée.</translation>
    </message>
    <message>
        <source>Neuer Schwarm, geballt; er erscheint beim nächsten Zeichnen.</source>
        <translatorcomment>Said after a new swarm was made while the timer is stopped: the plot shows it with the next redraw.</translatorcomment>
        <translation>Nouvelle nuée, groupée ; elle sera visible au prochain tracé.</translation>
    </message>
    <message>
        <source>Neuer Schwarm, verstreut; er erscheint beim nächsten Zeichnen.</source>
        <translatorcomment>As the one before, for a scattered swarm.</translatorcomment>
        <translation>Nouvelle nuée, dispersée ; elle sera visible au prochain tracé.</translation>
    </message>
    <message>
        <source>Fenster auf die Schwarmmitte gerückt: x %1, y %2.</source>
        <translatorcomment>Said after the window was centred on the swarm; %1 and %2 are the new centre&apos;s coordinates.</translatorcomment>
        <translation>Fenêtre centrée sur le milieu de la nuée : x %1, y %2.</translation>
    </message>
    <message>
        <source>Neu gezeichnet, das Fenster wieder um den Ursprung.</source>
        <translatorcomment>Said after the whole picture was drawn anew with the window back on the origin.</translatorcomment>
        <translation>Retracé, la fenêtre de nouveau autour de l&apos;origine.</translation>
    </message>
    <message>
        <source>Angehalten.</source>
        <translatorcomment>Said after Stop: the swarm stands still.</translatorcomment>
        <translation>Nuée arrêtée.</translation>
    </message>
    <message>
        <source>Läuft wieder.</source>
        <translatorcomment>Said after Stop was pressed again: the swarm moves again.</translatorcomment>
        <translation>De nouveau en marche.</translation>
    </message>
    <message>
        <source>%1, %2, %3. Fenstermitte x %4, y %5, Fensterbreite %6.</source>
        <translatorcomment>The plot&apos;s state in its description: %1 clustered or scattered, %2 with or without axes, %3 running or stopped; the window&apos;s centre and width in world units.</translatorcomment>
        <translation>%1, %2, %3. Centre de la fenêtre x %4, y %5, largeur de la fenêtre %6.</translation>
    </message>
    <message>
        <source>Schwarm geballt</source>
        <translatorcomment>Part %1 of the plot&apos;s state.</translatorcomment>
        <translation>Nuée groupée</translation>
    </message>
    <message>
        <source>Schwarm verstreut</source>
        <translatorcomment>Part %1 of the plot&apos;s state.</translatorcomment>
        <translation>Nuée dispersée</translation>
    </message>
    <message>
        <source>mit Achsen</source>
        <translatorcomment>Part %2 of the plot&apos;s state.</translatorcomment>
        <translation>avec axes</translation>
    </message>
    <message>
        <source>ohne Achsen</source>
        <translatorcomment>Part %2 of the plot&apos;s state.</translatorcomment>
        <translation>sans axes</translation>
    </message>
    <message>
        <source>läuft</source>
        <translatorcomment>Part %3 of the plot&apos;s state: the swarm moves.</translatorcomment>
        <translation>en marche</translation>
    </message>
    <message>
        <source>angehalten</source>
        <translatorcomment>Part %3 of the plot&apos;s state: the swarm stands still.</translatorcomment>
        <translation>à l&apos;arrêt</translation>
    </message>
    <message>
        <source>Schwarmmitte x %1, y %2, Streuung %3; %4 von %5 Vögeln im Fenster.</source>
        <translatorcomment>Read out on F2: the swarm&apos;s centre, its spread (root mean square distance from the centre) and how many of its birds are inside the window.</translatorcomment>
        <translation>Centre de la nuée x %1, y %2, dispersion %3 ; %4 oiseaux sur %5 dans la fenêtre.</translation>
    </message>
</context>
<context>
    <name>Bildablage</name>
    <message>
        <source>Bild kopieren</source>
        <translatorcomment>An entry of the plot&apos;s context menu: the plot&apos;s picture to the clipboard.</translatorcomment>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Bild speichern…</source>
        <translatorcomment>An entry of the plot&apos;s context menu: the plot&apos;s picture into a PNG file, chosen in a file dialog.</translatorcomment>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translatorcomment>The title of the file dialog that saves the plot&apos;s picture.</translatorcomment>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translatorcomment>The file type in the file dialog that saves the plot&apos;s picture.</translatorcomment>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht nach %1 gespeichert werden: %2</source>
        <translatorcomment>%1 the file the person chose, %2 the system&apos;s reason.</translatorcomment>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans %1 : %2</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht kopiert werden: %1</source>
        <translatorcomment>The browser edition: the browser did not let the page put the picture on the clipboard; %1 the browser&apos;s reason.</translatorcomment>
        <translation>L&apos;image n&apos;a pas pu être copiée : %1</translation>
    </message>
</context>
</TS>
