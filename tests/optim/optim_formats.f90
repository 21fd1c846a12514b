! Writes the reference fields of the optimisation's console lines: for each
! case a header line "#name|lines" followed by the records the runtime wrote.
! Usage: optim_formats <output file>
program optim_formats
  implicit none
  integer :: out
  character(len=1024) :: path

  call get_command_argument(1, path)
  open(newunit=out, file=trim(path), status='replace', action='write')

  ! Trial counter of the header, I5.
  write(out, '(a)') '#counters|5'
  write(out, '(I5)') 1, 7, 99999, 100000, 1234567

  ! Trial dimensions, a blank and F6.2.
  write(out, '(a)') '#dimensions|8'
  write(out, '(1X,F6.2)') 0.5d0, 100.5d0, 1.3500000000000003d0, 0.0d0, -0.004d0, 999.994d0, 999.995d0, 1000.0d0

  close(out)
end program optim_formats
